#pragma once

#include <QString>

namespace velmora {

/// The account server's endpoints: the server address of the setting "account/server" followed by a fixed
/// path. Read at every call, so an edit of the setting takes effect. Without a usable address a constant is
/// the path alone, which the request layer answers at once as a host not found, sending nothing; a form then
/// says that the address is not set.
namespace API {
[[nodiscard]] QString passwordsVerification();
[[nodiscard]] QString registerToLogin();
/// Named after the keyword it stands for.
[[nodiscard]] QString registration();
[[nodiscard]] QString sendCode();
[[nodiscard]] QString exit();
[[nodiscard]] QString checkCode();
[[nodiscard]] QString forget();
[[nodiscard]] QString userRefresh();
[[nodiscard]] QString getUser();
/// The user-record address for one user: getUser() followed by "?id=" and the id, percent-encoded, so that
/// an id can add no parameter of its own.
[[nodiscard]] QString getUser(const QString &userId);
[[nodiscard]] QString tempToken();
[[nodiscard]] QString refreshToken();
[[nodiscard]] QString areaCodeList();

/// The address of a setting of services.conf without query, fragment or trailing slash; empty when the
/// setting is unset or unusable.
[[nodiscard]] QString baseAddress(const QString &key);
/// The common start of every path.
inline constexpr const char *kPathPrefix = "/orbex27/api/";
/// The endpoint address of a path below the prefix, e.g. "user/refresh".
[[nodiscard]] QString endpoint(const QString &path);
} // namespace API

/// The account web page, under the address of the setting "account/centre".
namespace UserCenter {
/// "/home" on the user-centre host; the path alone when the setting is unusable.
[[nodiscard]] QString home();
/// The account page of one user: home() with the query "t" (the access token, which the page needs) and "u"
/// (the user id), both percent-encoded so that neither can add a parameter of its own. It carries the token:
/// never write it to a log.
[[nodiscard]] QString homeAddress(const QString &token, const QString &userId);
} // namespace UserCenter

/// The pages that the login agreement links to, under the maker's web address (the setting "pages/website").
namespace AgreementPages {
/// "/Privacy.html" there; the path alone when the setting is unusable.
[[nodiscard]] QString privacy();
/// "/Terms.html" there; the path alone when the setting is unusable.
[[nodiscard]] QString terms();
} // namespace AgreementPages

} // namespace velmora
