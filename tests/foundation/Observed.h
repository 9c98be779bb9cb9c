#pragma once

#include <QObject>
#include <QString>

namespace velmora::test {

/// A record with a property declared the usual way and one declared with a leading underscore.
class Observed : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString _title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int fixed READ fixed CONSTANT)
public:
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title) {
        if (title != m_title) {
            m_title = title;
            Q_EMIT titleChanged();
        }
    }
    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count) {
        if (count != m_count) {
            m_count = count;
            Q_EMIT countChanged();
        }
    }
    [[nodiscard]] int fixed() const { return 1; }

Q_SIGNALS:
    void titleChanged();
    void countChanged();

private:
    QString m_title;
    int m_count = 0;
};

/// One more property, declared by a subclass.
class MoreObserved : public Observed {
    Q_OBJECT
    Q_PROPERTY(bool flag MEMBER m_flag NOTIFY flagChanged)
Q_SIGNALS:
    void flagChanged();

private:
    bool m_flag = false;
};

} // namespace velmora::test
