#pragma once

// What the account tests share: a stand-in server named in services.conf, a session and a token store of
// their own (the store on a keyring service of its own, so that tests running side by side never meet), and
// the keyring left clean afterwards.
#include "account/service/HTTP.h"
#include "account/service/TokenManager.h"
#include "platform/keychain/Keychain.h"
#include "support/AccountStandIn.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {

/// Writes account/server into the user's services.conf (empty: no server).
void setAccountServer(const QString &address);
/// A keyring service name that no other test uses.
[[nodiscard]] QString uniqueKeychainService();
/// Runs the event loop until the store has read the keyring and answered everything asked of it.
void settle(TokenManager &store);
/// Runs the event loop until every transfer of the session has ended and its answer has been handled, and
/// then the store's keyring work: what a late answer does is done by then, and every request that was sent
/// has reached its server.
void settleTransfers(const HTTPSession &session, TokenManager &store);
/// Reads one item straight from the keyring; none when missing or unreadable.
[[nodiscard]] std::optional<QString> keychainItem(const QString &service, const QString &key);

/// What one request's callback was given.
struct Answered {
    int calls = 0;
    bool success = false;
    std::optional<HTTPResponseData> response;

    [[nodiscard]] HTTP::Callback callback() {
        return [this](bool ok, const std::optional<HTTPResponseData> &envelope) {
            ++calls;
            success = ok;
            response = envelope;
        };
    }
};

class AccountFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The failure message a form would show for the answer, with the fallback "Login failed!".
    [[nodiscard]] static QString loginFailureText(const Answered &answered);
    /// Signs in as a fresh account of the stand-in with automatic login on.
    void signIn(bool autoLogin = true);

    AccountStandIn standIn;
    QString service;
    std::unique_ptr<HTTPSession> session;
    std::unique_ptr<TokenManager> store;
    QObject owner;
};

} // namespace velmora::test
