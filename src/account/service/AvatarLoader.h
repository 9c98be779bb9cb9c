#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

namespace velmora {

/// Fetches and decodes avatars, and keeps the decoded pictures for the run of the program, so the badge and
/// the user card never fetch or decode the same avatar twice.
///
/// A web avatar goes through the account side's HTTP session (an address that may be used only, certificates
/// checked, answers bounded in size) without the "token" header: the sign-in never travels to a picture host.
/// Decoding runs off the main thread and is bounded too: a picture that does not decode, or would need too
/// much memory, gives a null image and nothing else.
class AvatarLoader : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage &image)>;

    /// Decoded pictures are shrunk to fit this many pixels on their longer side.
    static constexpr int kMaximumSide = 512;
    /// A picture with more pixels than this is not decoded at all.
    static constexpr qint64 kMaximumPixels = 40'000'000;

    static AvatarLoader &shared();

    explicit AvatarLoader(QObject *parent = nullptr);

    /// The picture at the address, later on the main thread, unless `context` has gone; null when the fetch
    /// or the decoding fails.
    void load(const QUrl &url, const QObject *context, Completion completion);
    /// The picture of base64 data (the payload of a "data:image/...;base64," address), cached under `key`.
    void decode(const QByteArray &base64, const QString &key, const QObject *context, Completion completion);

    /// The bounded decoder behind both: a null image for bytes that are no picture or too large a one.
    [[nodiscard]] static QImage decodeImage(const QByteArray &bytes);

    /// Forgets every cached picture.
    void clear();

private:
    struct Waiting {
        QPointer<const QObject> context;
        bool hasContext = false;
        Completion completion;
    };

    /// True when the key was answered from the cache or joined a load under way.
    bool answerOrJoin(const QString &key, const QObject *context, Completion &completion);
    void decodeLater(const QString &key, QByteArray bytes, bool base64);
    void finish(const QString &key, const QImage &image);

    QCache<QString, QImage> m_cache;
    QHash<QString, std::vector<Waiting>> m_waiting;
};

} // namespace velmora
