// The collection view on a real window: the flow rule, the plain answers of unset handlers, the user's
// selection by mouse and keys against selecting in code, the item under the pointer, scrolling and the
// sideways wheel, a drag from one item onto another, and the kit's list beside the account side's.
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/collection/KXCollectionView.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/input/PostKeyboardEvent.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using Flow = CollectionViewFlowLayout;

/// An item that shows its place and remembers whether it is selected.
class LabelItem : public KXCollectionViewItem {
public:
    void setSelected(bool selected) override {
        KXCollectionViewItem::setSelected(selected);
        ++changes;
    }
    int changes = 0;

protected:
    QWidget *loadView() override { return new QLabel(QStringLiteral("item")); }
};

/// A list of `count` items of 60 x 40 in a window 300 wide, five to a line.
struct List : ::testing::Test {
    void SetUp() override {
        layout = new Flow;
        layout->setItemSize({50, 40});
        layout->setMinimumInteritemSpacing(10);
        layout->setMinimumLineSpacing(10);
        list = new KXCollectionView(layout, &window);
        list->registerClass<LabelItem>(QStringLiteral("label"));
        list->setNumberOfItemsHandler([this](CollectionView *, qint64) { return count; });
        list->setItemHandler(
            [](CollectionView *cv, IndexPath path) { return cv->makeItem(QStringLiteral("label"), path); });
        list->setSelectHandler(
            [this](CollectionView *, const IndexPathSet &paths) { selected.push_back(paths); });
        list->setDeselectHandler(
            [this](CollectionView *, const IndexPathSet &paths) { deselected.push_back(paths); });
        window.resize(300, 200);
        list->setGeometry(0, 0, 300, 200);
        list->reloadData();
        ASSERT_TRUE(test::showAndWait(window));
    }

    [[nodiscard]] QPoint middleOf(qint64 item) const {
        const QRectF frame = list->collectionView()->frameForItem({0, item});
        return list->collectionView()->mapToGlobal(frame.center().toPoint());
    }
    void click(QPoint global) { ASSERT_TRUE(test::RealPointer::click(global)); }

    QWidget window;
    Flow *layout = nullptr;
    KXCollectionView *list = nullptr;
    qint64 count = 12;
    std::vector<IndexPathSet> selected;
    std::vector<IndexPathSet> deselected;
};

IndexPathSet one(qint64 item) {
    return {IndexPath{0, item}};
}

} // namespace

TEST(FlowRule, LinesSectionsAndSideways) {
    Flow::Section section;
    section.items = {{50, 40}, {50, 20}, {50, 40}, {50, 40}};
    section.inset = QMarginsF(5, 8, 5, 8); // left, top, right, bottom
    section.lineSpacing = 6;
    section.itemSpacing = 10;
    section.header = {0, 30};
    const CollectionFrames down = Flow::flow({section}, 180, Flow::ScrollDirection::Vertical);
    // 170 across: three items a line (50 + 10 + 50 + 10 + 50); the short one is centred in its line.
    EXPECT_EQ(down.headers[0], QRectF(0, 0, 180, 30));
    EXPECT_EQ(down.items[0][0], QRectF(5, 38, 50, 40));
    EXPECT_EQ(down.items[0][1], QRectF(65, 48, 50, 20));
    EXPECT_EQ(down.items[0][2], QRectF(125, 38, 50, 40));
    EXPECT_EQ(down.items[0][3], QRectF(5, 84, 50, 40));
    EXPECT_TRUE(down.footers[0].isNull());
    EXPECT_EQ(down.contentSize, QSizeF(180, 132));

    // Sideways: columns top to bottom, then to the right; the header stands at the left.
    section.header = {30, 0};
    const CollectionFrames across = Flow::flow({section}, 100, Flow::ScrollDirection::Horizontal);
    EXPECT_EQ(across.headers[0], QRectF(0, 0, 30, 100));
    EXPECT_EQ(across.items[0][0], QRectF(35, 8, 50, 40));
    EXPECT_EQ(across.items[0][1], QRectF(35, 58, 50, 20)) << "two to a column of 84";
    EXPECT_EQ(across.items[0][2], QRectF(91, 8, 50, 40));

    // An item wider than the line still stands, alone.
    Flow::Section wide;
    wide.items = {{300, 10}, {10, 10}};
    const CollectionFrames alone = Flow::flow({wide}, 100, Flow::ScrollDirection::Vertical);
    EXPECT_EQ(alone.items[0][1].y(), 10);
    EXPECT_EQ(alone.contentSize.width(), 300);
}

TEST(CollectionViewDefaults, NothingSetGivesOneEmptySectionAndAPlainLayoutPlacesNothing) {
    QWidget window;
    auto *list = new KXCollectionView(nullptr, &window);
    list->setGeometry(0, 0, 200, 100);
    list->reloadData();
    EXPECT_EQ(list->collectionView()->numberOfSections(), 1);
    EXPECT_EQ(list->collectionView()->numberOfItems(0), 0);
    EXPECT_TRUE(list->collectionView()->isSelectable());
    EXPECT_FALSE(list->collectionView()->allowsMultipleSelection());
    EXPECT_TRUE(list->collectionView()->allowsEmptySelection());

    list->setNumberOfItemsHandler([](CollectionView *, qint64) { return 3; });
    list->reloadData();
    ASSERT_EQ(list->collectionView()->numberOfItems(0), 3);
    EXPECT_EQ(typeid(*list->collectionView()->item({0, 2})), typeid(KXCollectionViewItem));
    EXPECT_TRUE(list->collectionView()->frameForItem({0, 1}).isEmpty()) << "a plain layout: 0 x 0";
    EXPECT_EQ(list->scrollView()->scrollerStyle(), KXOverlayScrollView::ScrollerStyle::Overlay);
    // A clear background: what lies beneath shows through, a border of the wrapper's own included.
    setBorder(list, QColor(Qt::red), 2, 0, false);
    EXPECT_EQ(list->grab().toImage().pixelColor(0, 50), QColor(Qt::red));
    list->scrollView()->setScrollerStyle(KXOverlayScrollView::ScrollerStyle::Legacy);
    EXPECT_EQ(list->scrollView()->scrollerStyle(), KXOverlayScrollView::ScrollerStyle::Overlay);
    // A clear background: what lies beneath shows through, a border of the wrapper's own included.
    setBorder(list, QColor(Qt::red), 2, 0, false);
    EXPECT_EQ(list->grab().toImage().pixelColor(0, 50), QColor(Qt::red));
}

TEST(CollectionViewDefaults, AnUnsetSizeHandlerTakesTheLayoutsOwnAndAClearedOneToo) {
    QWidget window;
    auto *layout = new Flow;
    layout->setItemSize({30, 20});
    auto *list = new KXCollectionView(layout, &window);
    list->setGeometry(0, 0, 200, 100);
    list->setNumberOfItemsHandler([](CollectionView *, qint64) { return 2; });
    list->setItemSizeHandler([](CollectionView *, IndexPath path) { return QSizeF(40 + path.item, 10); });
    list->reloadData();
    EXPECT_EQ(list->collectionView()->frameForItem({0, 1}).size(), QSizeF(41, 10));
    list->setItemSizeHandler({});
    list->collectionView()->layoutItems();
    EXPECT_EQ(list->collectionView()->frameForItem({0, 1}).size(), QSizeF(30, 20));
}

// The stated difference: a header without a view of the owner's is an empty view, or, in the kit, none.
TEST(CollectionViewDefaults, HeadersWithoutAViewOfTheOwnersDiffer) {
    QWidget window;
    for (const bool kit : {false, true}) {
        auto *layout = new Flow;
        layout->setHeaderReferenceSize({0, 24});
        KXCollectionView *list =
            kit ? new KXCCollectionView(layout, &window) : new KXCollectionView(layout, &window);
        list->setGeometry(0, 0, 200, 100);
        list->reloadData();
        EXPECT_EQ(list->collectionView()->supplementaryView(kSectionHeader, 0) != nullptr, !kit) << kit;
        EXPECT_EQ(list->collectionView()->supplementaryView(kSectionFooter, 0), nullptr) << "no footer size";
    }
}

// The stated difference: the select handler hears of the user's selection only.
TEST_F(List, TheUserSelectsWithTheMouseAndKeysAndCodeSelectsSilently) {
    click(middleOf(1));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], one(1));
    auto *item = static_cast<LabelItem *>(list->collectionView()->item({0, 1}));
    EXPECT_TRUE(item->isSelected());

    // Right, then Down a line (five to a line): keys from the desktop.
    constexpr quint16 kRight = 124;
    constexpr quint16 kDown = 125;
    ASSERT_TRUE(list->collectionView()->hasFocus());
    ASSERT_TRUE(postKeyboardEvent(kRight));
    ASSERT_TRUE(QTest::qWaitFor([&] { return selected.size() == 2; }));
    EXPECT_EQ(selected[1], one(2));
    EXPECT_EQ(deselected.back(), one(1));
    ASSERT_TRUE(postKeyboardEvent(kDown));
    ASSERT_TRUE(QTest::qWaitFor([&] { return selected.size() == 3; }));
    EXPECT_EQ(selected[2], one(7));

    list->collectionView()->selectItems(one(4));
    list->collectionView()->deselectAll();
    list->collectionView()->selectItems(one(9));
    EXPECT_EQ(list->collectionView()->selectionIndexPaths(), one(9));
    EXPECT_EQ(selected.size(), 3u);
    EXPECT_EQ(deselected.size(), 2u);

    // A click on the empty part takes the selection away, unless the list must keep one.
    click(list->collectionView()->mapToGlobal(QPoint(280, 180)));
    EXPECT_TRUE(list->collectionView()->selectionIndexPaths().empty());
    EXPECT_EQ(deselected.back(), one(9));
    list->collectionView()->setAllowsEmptySelection(false);
    click(middleOf(3));
    click(list->collectionView()->mapToGlobal(QPoint(280, 180)));
    EXPECT_EQ(list->collectionView()->selectionIndexPaths(), one(3));
}

// The pointer lights one item at a time, and leaving the list lights none.
TEST_F(List, TheItemUnderThePointerIsHovered) {
    const auto hovered = [this] {
        QList<qint64> lit;
        for (qint64 i = 0; i < count; ++i) {
            if (list->collectionView()->item({0, i})->isHovered()) {
                lit << i;
            }
        }
        return lit;
    };
    ASSERT_TRUE(test::RealPointer::moveTo(middleOf(2)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hovered() == QList<qint64>{2}; }, 3000));
    ASSERT_TRUE(test::RealPointer::moveTo(middleOf(8)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hovered() == QList<qint64>{8}; }, 3000));
    ASSERT_TRUE(test::RealPointer::moveTo(list->collectionView()->mapToGlobal(QPoint(280, 180))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hovered().isEmpty(); }, 3000));
}

TEST_F(List, SelectionMayBeNarrowedAndMayDeleteTheList) {
    list->setShouldSelectHandler([](CollectionView *, const IndexPathSet &proposed) {
        IndexPathSet even;
        for (const IndexPath &p : proposed) {
            if (p.item % 2 == 0) {
                even.insert(p);
            }
        }
        return even;
    });
    click(middleOf(3));
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(list->collectionView()->selectionIndexPaths().empty());
    click(middleOf(4));
    EXPECT_EQ(selected.size(), 1u);

    list->collectionView()->setAllowsMultipleSelection(true);
    list->setShouldSelectHandler({});
    ASSERT_TRUE(test::RealPointer::moveTo(middleOf(6)));
    QTest::keyPress(&window, Qt::Key_Control);
    QTest::mousePress(list->collectionView(), Qt::LeftButton, Qt::ControlModifier,
                      list->collectionView()->mapFromGlobal(middleOf(6)));
    QTest::mouseRelease(list->collectionView(), Qt::LeftButton, Qt::ControlModifier,
                        list->collectionView()->mapFromGlobal(middleOf(6)));
    QTest::keyRelease(&window, Qt::Key_Control);
    EXPECT_EQ(list->collectionView()->selectionIndexPaths(), (IndexPathSet{{0, 4}, {0, 6}}));

    QPointer<KXCollectionView> gone(list);
    list->setSelectHandler([&](CollectionView *, const IndexPathSet &) { delete list; });
    click(middleOf(8));
    EXPECT_TRUE(gone.isNull());
}

TEST_F(List, EachScrollStepReachesTheScrollHandlerOnce) {
    count = 60;
    list->reloadData();
    int scrolls = 0;
    list->setScrollHandler([&](QScrollArea *area, CollectionView *cv) {
        EXPECT_EQ(area, list->scrollView());
        EXPECT_EQ(cv, list->collectionView());
        ++scrolls;
    });
    ASSERT_GT(list->scrollView()->verticalScrollBar()->maximum(), 100);
    list->scrollView()->verticalScrollBar()->setValue(30);
    EXPECT_EQ(scrolls, 1);
    ASSERT_TRUE(test::RealPointer::click(list->clipView()->mapToGlobal(QPoint(150, 100)), 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scrolls == 2; }));
    EXPECT_GT(list->scrollView()->verticalScrollBar()->value(), 30) << "a vertical list scrolls as usual";
}

TEST_F(List, ASidewaysListTurnsTheWheelSideways) {
    layout->setScrollDirection(Flow::ScrollDirection::Horizontal);
    count = 60;
    list->reloadData();
    QScrollBar *bar = list->scrollView()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 400);
    int live = 0;
    QObject::connect(list->scrollView(), &KXOverlayScrollView::didLiveScroll, [&] { ++live; });

    // A real notch of the wheel, away from the user: 20 points towards the start.
    bar->setValue(200);
    ASSERT_TRUE(test::RealPointer::click(list->clipView()->mapToGlobal(QPoint(150, 100)), 4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 180; })) << bar->value();
    EXPECT_EQ(live, 1);
    EXPECT_EQ(list->scrollView()->verticalScrollBar()->value(), 0);

    struct Case {
        const char *name;
        QPoint pixels;
        QPoint angle;
        int moved;
    };
    const Case cases[] = {
        {"touchpad, mostly sideways", {3, 1}, {24, 8}, -3},
        {"wheel notch", {}, {0, 120}, -20},
        {"equal: the vertical one counts", {}, {-240, 240}, -40},
        {"touchpad back", {-12, 2}, {-96, 16}, 12},
    };
    for (const Case &c : cases) {
        bar->setValue(200);
        const QPointF at = list->clipView()->rect().center();
        QWheelEvent wheel(at, list->clipView()->mapToGlobal(at), c.pixels, c.angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->clipView(), &wheel);
        EXPECT_EQ(bar->value(), 200 + c.moved) << c.name;
    }
}

TEST_F(List, AnItemDraggedOntoAnotherIsDropped) {
    const QString type = QStringLiteral("application/x-velmora-item");
    list->registerForDraggedTypes({type});
    std::optional<IndexPathSet> dragged;
    list->setCanDragHandler([&](CollectionView *, const IndexPathSet &paths, const QMouseEvent &) {
        dragged = paths;
        return true;
    });
    list->setPasteboardWriterForItemHandler([&](CollectionView *, IndexPath path) {
        auto *data = new QMimeData;
        data->setData(type, QByteArray::number(path.item));
        return data;
    });
    list->setValidateDropHandler([](CollectionView *, QDropEvent &, IndexPath &, DropOperation &) {
        return Qt::DropActions(Qt::MoveAction);
    });
    std::optional<std::pair<IndexPath, DropOperation>> dropped;
    QByteArray carried;
    list->setAcceptDropHandler(
        [&](CollectionView *, QDropEvent &event, IndexPath path, DropOperation operation) {
            dropped = std::pair{path, operation};
            carried = event.mimeData()->data(type);
            return true;
        });
    ASSERT_TRUE(test::RealPointer::dragInTheBackground(middleOf(1), middleOf(3)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropped.has_value(); }, 10000));
    EXPECT_EQ(dragged, one(1));
    EXPECT_EQ(carried, QByteArray("1"));
    EXPECT_EQ(dropped->first, (IndexPath{0, 3}));
    EXPECT_EQ(dropped->second, DropOperation::On);
}
