#include "reply/insertion/ReplyInsertion.h"

#include "platform/input/KeyChord.h"
#include "platform/input/VirtualKey.h"
#include "platform/workspace/Workspace.h"
#include "reply/ReplyHost.h"
#include "reply/insertion/ApplicationHiding.h"
#include "reply/insertion/KXTools.h"
#include "reply/insertion/ReplyPasteboard.h"
#include "settings/ConfigModel.h"
#include "usage/AppCenter.h"

#include <QPointer>
#include <QTimer>

namespace velmora {

using namespace std::chrono_literals;

QList<PasteStep> pasteSteps(const ReplyModel &reply, const QString &identifier) {
    QList<PasteStep> steps;
    if (!reply.content.isEmpty()) {
        steps.append({ReplyPasteboard::contentOf(reply.content, identifier), 100ms});
    }
    if (!reply.files.isEmpty()) {
        steps.append({ReplyPasteboard::contentOf(reply.files), 50ms});
    }
    return steps;
}

namespace {

const QString kPastedEvent = QStringLiteral("快捷回复>输入了内容");

/// After a paste or a copy: out of the way, unless the user wants the window kept (or pinned it). True when
/// the window went.
bool getOutOfTheWay() {
    const ReplyHost &host = ReplyHost::share();
    if (host.config().shortcutAutoHidden && !host.shortcutTop()) {
        ApplicationHiding::hideApplication();
        return true;
    }
    return false;
}

void paste(const ReplyModel &reply, bool thenReturn, PasteCompletion completion, QObject *context) {
    AppCenter::trackEvent(kPastedEvent);
    AppCenter::trackEventFromGroup(kPastedEvent, AppCenter::kReplyGroup);
    if (!reply.canPaste()) {
        return;
    }
    if (!KXTools::isTrusted()) {
        KXTools::showAccessibilityAlert();
        return;
    }
    const std::optional<FrontApplication> target = ReplyHost::share().preActiveApp();
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    auto finish = [completion = std::move(completion), guard, hasContext](PasteOutcome outcome,
                                                                          quint32 window) {
        if (completion && (!hasContext || guard)) {
            completion(outcome, window);
        }
    };
    if (!target || target->window == 0) {
        // Nowhere to type into: nothing is written, and the caller hears so on the next turn of the loop.
        QTimer::singleShot(0, &PasteSequencer::shared(),
                           [finish = std::move(finish)] { finish(PasteOutcome::TargetNotActive, 0); });
        return;
    }
    getOutOfTheWay();
    PasteRequest request = PasteRequest::to(*target, pasteSteps(reply, target->identifier()));
    if (thenReturn) {
        request.then = chordForVirtualKey(VirtualKey::Return, 0);
        request.thenAfter = 100ms;
    }
    const quint32 window = target->window;
    PasteSequencer::shared().paste(
        std::move(request), &PasteSequencer::shared(),
        [finish = std::move(finish), window](PasteOutcome outcome) { finish(outcome, window); });
}

} // namespace

void pasteToPreActiveAPPWithCompletion(const ReplyModel &reply, PasteCompletion completion,
                                       QObject *context) {
    paste(reply, false, std::move(completion), context);
}

void sendToPreActiveAPP(const ReplyModel &reply, PasteCompletion completion, QObject *context) {
    paste(reply, true, std::move(completion), context);
}

bool recoverSystemPasteboardItemWithType(const QString &type, const std::optional<QString> &stringValue,
                                         const std::optional<QByteArray> &dataValue, Pasteboard &pasteboard) {
    PasteboardItem item;
    if (dataValue) {
        item.append({type, *dataValue});
    } else if (stringValue) {
        item.append({type, stringValue->toUtf8()});
    }
    // An empty item still takes the clipboard, offering nothing: the old content is gone either way.
    return pasteboard.write(item.isEmpty() ? PasteboardContent() : PasteboardContent::fromItems({item}));
}

void writeToSystemPasteboard(const ReplyModel &reply) {
    auto write = [reply] {
        if (!reply.content.isEmpty()) {
            KXTools::writeAttributeStringToPasteBoard(reply.content);
        } else if (!reply.files.isEmpty()) {
            KXTools::writeFilesToPasteBoard(reply.files);
        }
    };
    PasteSequencer &sequencer = PasteSequencer::shared();
    if (sequencer.isBusy()) {
        QObject::connect(&sequencer, &PasteSequencer::idle, &sequencer, write, Qt::SingleShotConnection);
    } else {
        write();
    }
    // Gone, the window gives the keyboard back to the application that was in front, as a paste's activation
    // does: left to itself, the window manager may hand it to any other window.
    const std::optional<FrontApplication> target = ReplyHost::share().preActiveApp();
    if (getOutOfTheWay() && target && target->window != 0) {
        Workspace::shared().activate(target->window, &Workspace::shared(), [](bool) {});
    }
}

} // namespace velmora
