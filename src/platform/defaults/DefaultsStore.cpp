#include "platform/defaults/DefaultsStore.h"

#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "platform/archive/PropertyList.h"
#include "platform/core/BundleInfo.h"
#include "platform/core/Folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace velmora {

namespace {

constexpr qsizetype kMaxFileName = 200;

std::optional<double> numberIn(const PlistValue &value) {
    switch (value.type()) {
    case PlistValue::Type::Integer:
    case PlistValue::Type::Real:
    case PlistValue::Type::Boolean:
        return value.toReal();
    case PlistValue::Type::String: {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::shared_ptr<DefaultsStore> DefaultsStore::forFile(const QString &path) {
    static QMutex mutex;
    // Kept to the end of the process, when each store writes what it still holds.
    static QHash<QString, std::shared_ptr<DefaultsStore>> stores;
    const QString key = QFileInfo(path).absoluteFilePath();
    const QMutexLocker locker(&mutex);
    std::shared_ptr<DefaultsStore> &store = stores[key];
    if (!store) {
        store = std::make_shared<DefaultsStore>(key);
    }
    return store;
}

std::shared_ptr<DefaultsStore> DefaultsStore::standard() {
    return forFile(Folders::config() + QStringLiteral("/defaults.plist"));
}

std::shared_ptr<DefaultsStore> DefaultsStore::suite(const QString &name) {
    const QString fileName = suiteFileName(name);
    if (fileName.isEmpty()) {
        return nullptr;
    }
    return forFile(Folders::config() + QLatin1Char('/') + fileName);
}

QString DefaultsStore::suiteFileName(const QString &name) {
    if (name.isEmpty() || name == BundleInfo::identifier()) {
        return {};
    }
    QString encoded;
    const QByteArray utf8 = name.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || (c == '.' && i > 0);
        if (plain) {
            encoded += QLatin1Char(c);
        } else {
            encoded += QStringLiteral("%%1").arg(static_cast<uchar>(c), 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    if (encoded == QLatin1String("defaults") || encoded.size() > kMaxFileName) {
        return {};
    }
    return encoded + QStringLiteral(".plist");
}

DefaultsStore::DefaultsStore(QString path) : m_path(std::move(path)) {
    load();
}

DefaultsStore::~DefaultsStore() {
    synchronize();
}

QString DefaultsStore::path() const {
    return m_path;
}

QString DefaultsStore::setAsidePath() const {
    const QMutexLocker locker(&m_mutex);
    return m_setAside;
}

void DefaultsStore::load() {
    QFile file(m_path);
    if (!file.exists()) {
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not damaged: keep the file and leave it alone.
        qWarning("defaults: %s cannot be read; changes stay in memory", qPrintable(m_path));
        m_writable = false;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QString why;
    const std::optional<PlistValue> list = PropertyList::read(bytes, &why);
    if (list && list->isDictionary()) {
        m_values = list->toDictionary();
        return;
    }
    qWarning("defaults: %s %s; set aside, starting empty", qPrintable(m_path),
             qPrintable(list ? QStringLiteral("holds no dictionary") : why));
    setAside();
}

void DefaultsStore::setAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = n == 0 ? base : base + QLatin1Char('-') + QString::number(n);
        if (QFileInfo::exists(candidate)) {
            continue;
        }
        // rename() and copy() never replace an existing file, so nothing set aside earlier is lost.
        if (QFile::rename(m_path, candidate) || QFile::copy(m_path, candidate)) {
            m_setAside = candidate;
            return;
        }
        break;
    }
    qWarning("defaults: %s could not be set aside; it is left as it is and not written", qPrintable(m_path));
    m_writable = false;
}

PlistValue DefaultsStore::value(const QString &key) const {
    const QMutexLocker locker(&m_mutex);
    return m_values.value(key);
}

PlistValue::Dictionary DefaultsStore::values() const {
    const QMutexLocker locker(&m_mutex);
    return m_values;
}

void DefaultsStore::change(const PlistValue::Dictionary &values, const QStringList &removed) {
    QStringList changed;
    {
        const QMutexLocker locker(&m_mutex);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            auto found = m_values.find(it.key());
            if (found == m_values.end() || *found != it.value()) {
                m_values.insert(it.key(), it.value());
                changed.append(it.key());
            }
        }
        for (const QString &key : removed) {
            if (m_values.remove(key) > 0) {
                changed.append(key);
            }
        }
        m_dirty = m_dirty || !changed.isEmpty();
    }
    for (const QString &key : changed) {
        Q_EMIT valueChanged(key);
    }
}

void DefaultsStore::setValue(const QString &key, const PlistValue &value) {
    if (value.isValid()) {
        change({{key, value}}, {});
    } else {
        change({}, {key});
    }
}

void DefaultsStore::setValues(const PlistValue::Dictionary &values) {
    PlistValue::Dictionary kept;
    QStringList removed;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isValid()) {
            kept.insert(it.key(), it.value());
        } else {
            removed.append(it.key());
        }
    }
    change(kept, removed);
}

void DefaultsStore::remove(const QString &key) {
    change({}, {key});
}

std::optional<QString> DefaultsStore::string(const QString &key) const {
    const PlistValue stored = value(key);
    switch (stored.type()) {
    case PlistValue::Type::String:
        return stored.toString();
    case PlistValue::Type::Integer:
        return stored.isBigUnsigned() ? QString::number(stored.toUnsigned())
                                      : QString::number(stored.toInteger());
    case PlistValue::Type::Real:
        return QString::number(stored.toReal(), 'g', 17);
    case PlistValue::Type::Boolean:
        return stored.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return std::nullopt;
    }
}

std::optional<PlistValue::Array> DefaultsStore::array(const QString &key) const {
    const PlistValue stored = value(key);
    return stored.isArray() ? std::optional<PlistValue::Array>(stored.toArray()) : std::nullopt;
}

std::optional<PlistValue::Dictionary> DefaultsStore::dictionary(const QString &key) const {
    const PlistValue stored = value(key);
    return stored.isDictionary() ? std::optional<PlistValue::Dictionary>(stored.toDictionary())
                                 : std::nullopt;
}

std::optional<QByteArray> DefaultsStore::data(const QString &key) const {
    const PlistValue stored = value(key);
    return stored.type() == PlistValue::Type::Data ? std::optional<QByteArray>(stored.toData())
                                                   : std::nullopt;
}

qint64 DefaultsStore::integer(const QString &key) const {
    const PlistValue stored = value(key);
    if (stored.isInteger() || stored.type() == PlistValue::Type::Boolean) {
        return stored.toInteger();
    }
    const std::optional<double> number = numberIn(stored);
    return number ? PlistValue(*number).toInteger() : 0;
}

double DefaultsStore::real(const QString &key) const {
    return numberIn(value(key)).value_or(0);
}

bool DefaultsStore::boolean(const QString &key) const {
    const PlistValue stored = value(key);
    if (stored.isString()) {
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("yes") || text == QLatin1String("true")) {
            return true;
        }
    }
    return numberIn(stored).value_or(0) != 0;
}

std::optional<QUrl> DefaultsStore::url(const QString &key) const {
    const PlistValue stored = value(key);
    if (stored.type() == PlistValue::Type::Data) {
        const std::optional<ArchiveValue> archived = ArchiveReader::readValue(stored.toData());
        if (archived && archived->kind() == ArchiveValue::Kind::Url) {
            return archived->toUrl();
        }
        return std::nullopt;
    }
    if (!stored.isString() || stored.toString().isEmpty()) {
        return std::nullopt;
    }
    QString text = stored.toString();
    if (text.startsWith(QLatin1Char('~'))) {
        text = QDir::homePath() + text.mid(1);
    }
    return text.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(text) : QUrl(text);
}

void DefaultsStore::setUrl(const QString &key, const std::optional<QUrl> &url) {
    setValue(key, url ? PlistValue(KeyedArchiver::archive(ArchiveValue(*url))) : PlistValue());
}

bool DefaultsStore::synchronize() {
    const QMutexLocker locker(&m_mutex);
    if (!m_dirty) {
        return true;
    }
    return writeLocked();
}

bool DefaultsStore::writeLocked() {
    if (!m_writable) {
        return false;
    }
    Folders::ensurePrivate(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = PropertyList::writeBinary(PlistValue(m_values));
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return false;
    }
    m_dirty = false;
    return true;
}

} // namespace velmora
