#include "foundation/observe/KVO.h"

#include <gtest/gtest.h>

namespace velmora {

class KVOBase : public KVO {
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_count NOTIFY countChanged)
public:
    void setCount(int count) {
        m_count = count;
        Q_EMIT countChanged();
    }
Q_SIGNALS:
    void countChanged();

private:
    int m_count = 0;
};

class KVOModel : public KVOBase {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QStringList tags MEMBER m_tags NOTIFY tagsChanged)
    Q_PROPERTY(QVariant extra MEMBER m_extra NOTIFY extraChanged)
    Q_PROPERTY(int fixed MEMBER m_fixed)
public:
    QString title() const { return m_title; }
    // Announces every assignment, equal or not, as a plain setter does.
    void setTitle(const QString &title) {
        m_title = title;
        Q_EMIT titleChanged(title);
    }
    void setTags(const QStringList &tags) {
        m_tags = tags;
        Q_EMIT tagsChanged();
    }
    void setExtra(const QVariant &extra) {
        m_extra = extra;
        Q_EMIT extraChanged();
    }
Q_SIGNALS:
    void
    titleChanged(const QString &title); // NOLINT(readability-inconsistent-declaration-parameter-name): moc
    void tagsChanged();
    void extraChanged();

private:
    QString m_title = QStringLiteral("old");
    QStringList m_tags{QStringLiteral("a")};
    QVariant m_extra;
    int m_fixed = 0;
};

namespace {

struct Change {
    QString key;
    QVariant newValue;
    QVariant oldValue;
    bool operator==(const Change &) const = default;
};

class Observer : public ::testing::Test {
protected:
    void SetUp() override {
        model.setKvoHandler([this](const QString &key, const QVariant &newValue, const QVariant &oldValue) {
            changes.append({key, newValue, oldValue});
        });
    }
    KVOModel model;
    QList<Change> changes;
};

TEST(KVOProperties, ListsOwnPropertiesThenTheBaseClasses) {
    EXPECT_EQ(KVO::getAllProperties(&KVOModel::staticMetaObject),
              (QStringList{QStringLiteral("title"), QStringLiteral("tags"), QStringLiteral("extra"),
                           QStringLiteral("fixed"), QStringLiteral("count")}));
    EXPECT_TRUE(KVO::getAllProperties(&KVO::staticMetaObject).isEmpty());
}

TEST_F(Observer, ReportsRealChangesOnly) {
    model.kvo(true);
    model.setTitle(QStringLiteral("new"));
    model.setTitle(QStringLiteral("new")); // equal: nothing
    model.setCount(3);
    model.setExtra(5);                               // from none to a value
    model.setExtra(QVariant());                      // and back
    model.setTags(QStringList{QStringLiteral("a")}); // an equal list still counts
    const QList<Change> expected{
        {QStringLiteral("title"), QStringLiteral("new"), QStringLiteral("old")},
        {QStringLiteral("count"), 3, 0},
        {QStringLiteral("extra"), 5, QVariant()},
        {QStringLiteral("extra"), QVariant(), 5},
        {QStringLiteral("tags"), QStringList{QStringLiteral("a")}, QStringList{QStringLiteral("a")}},
    };
    EXPECT_EQ(changes, expected);
}

TEST_F(Observer, StopsAndCountsRegistrations) {
    model.setTitle(QStringLiteral("before"));
    EXPECT_TRUE(changes.isEmpty());

    model.kvo(true);
    model.kvo(true);
    model.setCount(1);
    EXPECT_EQ(changes.size(), 2); // once per registration

    model.kvo(false);
    model.setCount(2);
    EXPECT_EQ(changes.size(), 3);

    model.kvo(false);
    model.setCount(3);
    EXPECT_EQ(changes.size(), 3);

    model.kvo(true);
    model.setKvoHandler({});
    model.setCount(4); // watched and dropped
    EXPECT_EQ(changes.size(), 3);
}

} // namespace
} // namespace velmora

#include "KVOTest.moc"
