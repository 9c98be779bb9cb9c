#include "foundation/bookkeeping/ObjectMonitors.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "reply/picker/BaseViewController.h"
#include "reply/picker/KXCTextField.h"
#include "reply/picker/ReplyKeys.h"
#include "reply/picker/ReplyPreview.h"
#include "reply/picker/ReplyReorder.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace velmora {
namespace {

InputEvent key(quint16 code, quint64 flags = 0) {
    InputEvent event;
    event.keyCode = code;
    event.modifierFlags = flags;
    return event;
}

TEST(ReplyKeys, WhatEachKeyDoes) {
    using Kind = ReplyKeyAction::Kind;
    constexpr quint64 control = 0x40000, shift = 0x20000, command = 0x100000, capsLock = 0x10000;
    struct Case {
        const char *name;
        InputEvent event;
        ReplyKeyState state;
        ReplyKeyAction expected;
    };
    const ReplyKeyState list{control, false, 5, -1, std::nullopt};
    const ReplyKeyState typing{control, true, 5, 2, std::nullopt};
    const ReplyKeyState bare{0, false, 5, -1, std::nullopt};
    const ReplyKeyState bareTyping{0, true, 5, 2, std::nullopt};
    const QList<Case> cases = {
        {"Control-3", key(VirtualKey::Digit3, control), list, {Kind::Paste, 2}},
        {"Control-3 with Caps Lock", key(VirtualKey::Digit3, control | capsLock), list, {Kind::Paste, 2}},
        {"a plain 3", key(VirtualKey::Digit3), list, {Kind::Swallow}},
        {"Control-0", key(VirtualKey::Digit0, control), list, {Kind::Swallow}},
        {"Control-9 with five rows", key(VirtualKey::Digit9, control), list, {Kind::Swallow}},
        {"Control-Shift-3", key(VirtualKey::Digit3, control | shift), list, {Kind::Swallow}},
        {"typing: a plain 3 is the field's", key(VirtualKey::Digit3), typing, {Kind::PassOn}},
        {"typing: Control-3 still pastes", key(VirtualKey::Digit3, control), typing, {Kind::Paste, 2}},
        {"typing: Control-Return pastes the selection",
         key(VirtualKey::Return, control),
         typing,
         {Kind::Paste, 2}},
        {"typing: Return is the field's", key(VirtualKey::Return), typing, {Kind::PassOn}},
        {"typing: Esc closes", key(VirtualKey::Escape), typing, {Kind::Close}},
        {"typing: Control-9 with five rows", key(VirtualKey::Digit9, control), typing, {Kind::Swallow}},
        {"typing: Control-Return without a selection",
         key(VirtualKey::Return, control),
         {control, true, 5, -1, {}},
         {Kind::Swallow}},
        {"typing: the function-key trigger goes on",
         key(VirtualKey::F5, control),
         {control, true, 5, -1, VirtualKey::F5},
         {Kind::PassOn}},
        {"no modifier: a plain 3", key(VirtualKey::Digit3), bare, {Kind::Paste, 2}},
        {"no modifier: Shift-3", key(VirtualKey::Digit3, shift), bare, {Kind::Swallow}},
        {"no modifier: Command-3", key(VirtualKey::Digit3, command), bare, {Kind::Swallow}},
        {"no modifier, typing: Down is the field's", key(VirtualKey::DownArrow), bareTyping, {Kind::PassOn}},
        {"F and W go on", key(VirtualKey::F, control), list, {Kind::PassOn}},
        {"W goes on", key(VirtualKey::W), list, {Kind::PassOn}},
        {"other letters are swallowed", key(VirtualKey::A), list, {Kind::Swallow}},
        {"Return without a selection", key(VirtualKey::Return), list, {Kind::Swallow}},
        {"Tab", key(VirtualKey::Tab), list, {Kind::NextGroup}},
        {"Right", key(VirtualKey::RightArrow), list, {Kind::NextGroup}},
        {"Left", key(VirtualKey::LeftArrow), list, {Kind::PreviousGroup}},
        {"Down without a selection", key(VirtualKey::DownArrow), list, {Kind::Select, 0}},
        {"Down on the last row", key(VirtualKey::DownArrow), {control, false, 5, 4, {}}, {Kind::Select, 4}},
        {"Up on row 1", key(VirtualKey::UpArrow), {control, false, 5, 1, {}}, {Kind::Select, 0}},
        {"Up on row 0", key(VirtualKey::UpArrow), {control, false, 5, 0, {}}, {Kind::Select, 0}},
        {"Up with a selection past a shortened list",
         key(VirtualKey::UpArrow),
         {control, false, 3, 7, {}},
         {Kind::Select, 0}},
        {"arrows on an empty list", key(VirtualKey::DownArrow), {control, false, 0, -1, {}}, {Kind::Swallow}},
        {"the function-key trigger goes on",
         key(VirtualKey::F5),
         {control, false, 5, -1, VirtualKey::F5},
         {Kind::PassOn}},
        {"another function key is swallowed",
         key(VirtualKey::F6),
         {control, false, 5, -1, VirtualKey::F5},
         {Kind::Swallow}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(replyKeyAction(c.event, c.state), c.expected) << c.name;
    }
    // The digit modifier is Ctrl, and so are the editing chords: in the search field they are the field's,
    // and out of it they stay swallowed.
    const struct {
        const char *name;
        quint16 key;
        quint64 flags;
    } editing[] = {
        {"Control-A", VirtualKey::A, control},
        {"Control-V", VirtualKey::V, control},
        {"Control-C", VirtualKey::C, control},
        {"Control-X", VirtualKey::X, control},
        {"Control-Z", VirtualKey::Z, control},
        {"Control-Shift-Z", VirtualKey::Z, control | shift},
        {"Control-Left", VirtualKey::LeftArrow, control},
        {"Control-Right", VirtualKey::RightArrow, control},
        {"Control-Backspace", VirtualKey::Delete, control},
        {"Shift-Left", VirtualKey::LeftArrow, shift},
        {"Control-Tab", VirtualKey::Tab, control},
        {"Control-Down", VirtualKey::DownArrow, control},
        {"Control-0", VirtualKey::Digit0, control},
        {"Control-W", VirtualKey::W, control},
    };
    for (const auto &chord : editing) {
        EXPECT_EQ(replyKeyAction(key(chord.key, chord.flags), typing), ReplyKeyAction{Kind::PassOn})
            << "typing: " << chord.name;
    }
    for (const quint16 letter : {VirtualKey::A, VirtualKey::V, VirtualKey::Z}) {
        EXPECT_EQ(replyKeyAction(key(letter, control), list), ReplyKeyAction{Kind::Swallow}) << letter;
    }

    // Alt and Super chords mean nothing to the field: with either as the digit modifier, the window's keys
    // held with it are the window's while the field is edited, as they are out of it. Shift chords select
    // and type capitals, and stay the field's.
    constexpr quint64 option = 0x80000;
    for (const quint64 modifier : {option, command}) {
        const ReplyKeyState edited{modifier, true, 5, 2, std::nullopt};
        const QList<Case> held = {
            {"Tab", key(VirtualKey::Tab, modifier), edited, {Kind::NextGroup}},
            {"Right", key(VirtualKey::RightArrow, modifier), edited, {Kind::NextGroup}},
            {"Left", key(VirtualKey::LeftArrow, modifier), edited, {Kind::PreviousGroup}},
            {"Down", key(VirtualKey::DownArrow, modifier), edited, {Kind::Select, 3}},
            {"Up", key(VirtualKey::UpArrow, modifier), edited, {Kind::Select, 1}},
            {"Down without a selection",
             key(VirtualKey::DownArrow, modifier),
             {modifier, true, 5, -1, {}},
             {Kind::Select, 0}},
            {"a digit", key(VirtualKey::Digit4, modifier), edited, {Kind::Paste, 3}},
            {"Return", key(VirtualKey::Return, modifier), edited, {Kind::Paste, 2}},
            {"a letter", key(VirtualKey::A, modifier), edited, {Kind::Swallow}},
            {"F goes on", key(VirtualKey::F, modifier), edited, {Kind::PassOn}},
            {"Caps Lock does not count",
             key(VirtualKey::Tab, modifier | capsLock),
             edited,
             {Kind::NextGroup}},
            {"with Shift too, the field's",
             key(VirtualKey::LeftArrow, modifier | shift),
             edited,
             {Kind::PassOn}},
            {"with Control, the field's", key(VirtualKey::A, modifier | control), edited, {Kind::PassOn}},
            {"a plain Down is the field's", key(VirtualKey::DownArrow), edited, {Kind::PassOn}},
            {"a plain Left is the field's", key(VirtualKey::LeftArrow), edited, {Kind::PassOn}},
            {"Control-A is the field's", key(VirtualKey::A, control), edited, {Kind::PassOn}},
            {"a plain 3 is the field's", key(VirtualKey::Digit3), edited, {Kind::PassOn}},
            {"Esc closes", key(VirtualKey::Escape, modifier), edited, {Kind::Close}},
        };
        for (const Case &c : held) {
            EXPECT_EQ(replyKeyAction(c.event, c.state), c.expected)
                << (modifier == option ? "Alt, typing: " : "Super, typing: ") << c.name;
        }
    }
    const ReplyKeyState shiftTyping{shift, true, 5, 2, std::nullopt};
    for (const quint16 code : {VirtualKey::LeftArrow, VirtualKey::RightArrow, VirtualKey::DownArrow,
                               VirtualKey::Tab, VirtualKey::A}) {
        EXPECT_EQ(replyKeyAction(key(code, shift), shiftTyping), ReplyKeyAction{Kind::PassOn})
            << "Shift, typing: " << code;
    }
    EXPECT_EQ(replyKeyAction(key(VirtualKey::Digit2, shift), shiftTyping), (ReplyKeyAction{Kind::Paste, 1}));
}

TEST(ReplyPreview, OneLineOfTitleTextPicturesAndFiles) {
    const QString picture = QStringLiteral(" [/Image] ");
    struct Case {
        const char *name;
        ReplyModel reply;
        QString expected;
    };
    ReplyModel hi;
    hi.title = QStringLiteral("Hi");
    hi.content.append(QStringLiteral("a"));
    hi.content.appendPicture("bytes", QStringLiteral("p.png"));
    hi.content.append(QStringLiteral("b"));
    ReplyModel lines;
    lines.content = AttributedText(QStringLiteral("one\ntwo"));
    ReplyModel files;
    files.title = QStringLiteral("T");
    files.files = {QUrl::fromLocalFile(QStringLiteral("/tmp/a")),
                   QUrl::fromLocalFile(QStringLiteral("/tmp/b"))};
    ReplyModel twoPictures;
    twoPictures.content.appendPicture("1", QStringLiteral("1.png"));
    twoPictures.content.appendPicture("2", QStringLiteral("2.png"));
    const QList<Case> cases = {
        {"title, text and a picture", hi, QStringLiteral("Hi  a") + picture + QStringLiteral("b")},
        {"two lines, no title", lines, QStringLiteral("one two")},
        {"a title and files", files, QStringLiteral("T   [/File]")},
        {"two pictures side by side", twoPictures, picture + picture},
        {"nothing at all", ReplyModel(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(plainTextOf(ReplyPreview::previewOf(c.reply)), c.expected) << c.name;
    }
    const StyledLine line = ReplyPreview::previewOf(hi);
    EXPECT_EQ(line.first().color, ThemeColor(ReplyPreview::kAccent));
    EXPECT_FALSE(line.last().color);
    EXPECT_EQ(ReplyPreview::toolTipOf(lines), QStringLiteral("one\ntwo"));
    ReplyModel huge;
    huge.content = AttributedText(QString(100000, QLatin1Char('x')));
    EXPECT_LE(plainTextOf(ReplyPreview::previewOf(huge)).size(), ReplyPreview::kMaxPreviewLength);
}

TEST(ReplyPreview, RowLabels) {
    EXPECT_EQ(ReplyPreview::sortStringForRow(0, 0x40000), QStringLiteral("⌃ + 1"));
    EXPECT_EQ(ReplyPreview::sortStringForRow(8, 0x100000), QStringLiteral("⌘ + 9"));
    EXPECT_EQ(ReplyPreview::sortStringForRow(9, 0x40000), QStringLiteral("10"));
    EXPECT_EQ(ReplyPreview::sortStringForRow(2, 0), QStringLiteral("3"));
    EXPECT_EQ(ReplyPreview::sortStringForRow(0, 0x60000), QStringLiteral(" + 1"));
}

TEST(ReplyReorder, TheDraggedReplyLandsAboveTheDropRow) {
    const auto list = [](const QList<std::pair<qint64, QString>> &rows) {
        QList<ReplyModel> replies;
        for (const auto &[id, text] : rows) {
            ReplyModel reply;
            reply.ID = id;
            reply.content = AttributedText(text);
            replies.append(reply);
        }
        return replies;
    };
    const auto ids = [](const QList<ReplyModel> &replies) {
        QList<std::pair<QString, qint64>> result;
        for (const ReplyModel &reply : replies) {
            result.append({reply.content.plainText(), reply.ID});
        }
        return result;
    };
    const QList<ReplyModel> rows = list({{10, "A"}, {11, "B"}, {12, "C"}, {13, "D"}, {14, "E"}});
    using Ids = QList<std::pair<QString, qint64>>;
    EXPECT_EQ(ids(reorderedReplies(rows, 4, 1)), (Ids{{"B", 12}, {"C", 13}, {"D", 14}, {"E", 11}}));
    const QList<ReplyModel> moved = list({{10, "A"}, {11, "E"}, {12, "B"}, {13, "C"}, {14, "D"}});
    EXPECT_EQ(ids(reorderedReplies(moved, 0, 3)), (Ids{{"A", 12}, {"E", 10}, {"B", 11}}));
    EXPECT_EQ(ids(reorderedReplies(rows, 0, 5)),
              (Ids{{"A", 14}, {"B", 10}, {"C", 11}, {"D", 12}, {"E", 13}}));
    for (const auto &[from, to] :
         {std::pair{2, 2}, std::pair{2, 3}, std::pair{5, 0}, std::pair{0, 6}, std::pair{-1, 0}}) {
        EXPECT_TRUE(reorderedReplies(rows, from, to).isEmpty()) << from << " to " << to;
    }

    // The list takes the new order only once the store took it.
    QList<ReplyModel> shown = rows;
    QList<ReplyModel> saved;
    const auto refuse = [&](const QList<ReplyModel> &changed) {
        saved = changed;
        return false;
    };
    const ReplyMove refused = moveReply(shown, 4, 1, refuse);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(saved.size(), 4);
    EXPECT_EQ(ids(shown), ids(rows));
    const auto accept = [&](const QList<ReplyModel> &changed) {
        saved = changed;
        return true;
    };
    const ReplyMove accepted = moveReply(shown, 4, 1, accept);
    EXPECT_TRUE(accepted.saved);
    EXPECT_EQ(accepted.row, 1);
    EXPECT_EQ(ids(shown), ids(moved));
    saved.clear();
    const ReplyMove stays = moveReply(shown, 2, 3, accept);
    EXPECT_TRUE(stays.saved);
    EXPECT_FALSE(stays.row);
    EXPECT_TRUE(saved.isEmpty()) << "nothing to save";
}

TEST(BaseViewController, ItsMonitorsAndHandlersGoWithIt) {
    const QString name = QStringLiteral("BaseViewControllerTestNotification");
    int posts = 0;
    auto controller = std::make_unique<BaseViewController>();
    addNotificationName(controller.get(), name, [&](const Notification &) { ++posts; });
    const MonitorToken monitor = addLocalEventMonitor(controller.get(), EventMaskBits::KeyDown,
                                                      [](const InputEvent &) { return true; });
    postNotificationWithName(name);
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(EventMonitor::shared().isActive(monitor));
    controller.reset();
    postNotificationWithName(name);
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(EventMonitor::shared().isActive(monitor));
}

TEST(KXCTextField, ALineStandsInTheMiddleOfATallerField) {
    KXCTextField field;
    field.setEditable(false);
    QFont font = field.font();
    font.setPixelSize(13);
    field.setFont(font);
    field.setStringValue(QStringLiteral("centred"));
    const int line = field.sizeHint().height();
    field.resize(200, 30);
    const QRectF box = field.drawingRect();
    EXPECT_DOUBLE_EQ(box.height(), line);
    EXPECT_DOUBLE_EQ(box.top(), (30 - line) / 2.0);
    field.resize(200, line);
    EXPECT_DOUBLE_EQ(field.drawingRect().top(), 0);
    field.setIgnoresClick(true);
    EXPECT_TRUE(field.testAttribute(Qt::WA_TransparentForMouseEvents));
    field.setLineFeed(true);
    field.setLineFeed(false);
    field.resize(20, 30);
    EXPECT_EQ(field.sizeHint().height(), line); // one line again, cut off rather than wrapped
}

} // namespace
} // namespace velmora
