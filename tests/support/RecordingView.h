#pragma once

#include "app/DialogView.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// A window made of plain values: records what the logic shows and answers
// message boxes from a script. Behaves like the real lists: appending never
// selects, clearing the selection or the items empties the field. Every call
// that changes something is logged in order, and calls that arrive on another
// thread than the one that made the view are counted: the window may only be
// used on its own thread. A long run (the soak run) keeps no log of calls:
// it would grow with every progress text.
class RecordingView : public DialogView {
public:
    enum class CallLog { Kept, NotKept };
    explicit RecordingView(CallLog callLog = CallLog::Kept) : keepCalls(callLog == CallLog::Kept) {}

    struct List {
        QStringList items;
        int selected = -1;
        QString field;
    };
    struct Box {
        QString text;
        QString caption;
        MessageIcon icon;
        MessageButtons buttons;
    };

    void SetWindowTitle(const QString& title) override {
        Log(QStringLiteral("title:") + title);
        std::lock_guard lock(mutex);
        windowTitle = title;
    }
    void CreateFonts() override { Log(QStringLiteral("fonts")); }
    void ApplyWindowSizeAndBackground() override { Log(QStringLiteral("size")); }
    void ApplyControlLayout() override { Log(QStringLiteral("layout")); }
    void ApplyButtonSkins() override { Log(QStringLiteral("skins")); }

    void SetControlText(ControlId controlId, const QString& text) override {
        Log(QStringLiteral("text:%1:%2").arg(IdNumber(controlId)).arg(text));
        std::lock_guard lock(mutex);
        if (lists.count(controlId)) {
            lists[controlId].field = text;
        } else {
            texts[controlId] = text;
        }
    }
    void ShowPicture(ControlId indicatorId, PictureId pictureId) override {
        Log(QStringLiteral("picture:%1:%2").arg(IdNumber(indicatorId)).arg(IdNumber(pictureId)));
        std::lock_guard lock(mutex);
        pictures[indicatorId] = IdNumber(pictureId);
    }
    // Kept, not logged: the call sequences stay those of texts and pictures.
    void SetLabelColour(ControlId labelId, TextColour colour) override {
        NoteThread();
        std::lock_guard lock(mutex);
        colours[labelId] = colour;
    }
    void ResetContent(ControlId listId) override {
        Log(QStringLiteral("reset:%1").arg(IdNumber(listId)));
        std::lock_guard lock(mutex);
        lists[listId] = List{};
    }
    void AddString(ControlId listId, const QString& text) override {
        Log(QStringLiteral("add:%1:%2").arg(IdNumber(listId)).arg(text));
        std::lock_guard lock(mutex);
        lists[listId].items.append(text);
    }
    int ItemCount(ControlId listId) override {
        NoteThread();
        std::lock_guard lock(mutex);
        return static_cast<int>(lists[listId].items.size());
    }
    QString ItemText(ControlId listId, int index) override {
        NoteThread();
        std::lock_guard lock(mutex);
        const List& list = lists[listId];
        return index >= 0 && index < list.items.size() ? list.items[index] : QString();
    }
    int SelectedIndex(ControlId listId) override {
        NoteThread();
        std::lock_guard lock(mutex);
        return lists[listId].selected;
    }
    void SetCurrentSelection(ControlId listId, int index) override {
        Log(QStringLiteral("select:%1:%2").arg(IdNumber(listId)).arg(index));
        std::lock_guard lock(mutex);
        List& list = lists[listId];
        if (index >= 0 && index < list.items.size()) {
            list.selected = index;
            list.field = list.items[index];
        } else {
            list.selected = -1;
            list.field.clear();
        }
    }
    bool IsMenuChecked(CommandId commandId) override {
        NoteThread();
        std::lock_guard lock(mutex);
        return menuChecks[commandId];
    }
    void SetMenuChecked(CommandId commandId, bool checked) override {
        Log(QStringLiteral("check:%1:%2").arg(IdNumber(commandId)).arg(checked ? 1 : 0));
        std::lock_guard lock(mutex);
        menuChecks[commandId] = checked;
    }
    void SetMenuEnabled(CommandId commandId, bool enabled) override {
        Log(QStringLiteral("enable:%1:%2").arg(IdNumber(commandId)).arg(enabled ? 1 : 0));
        std::lock_guard lock(mutex);
        menuGreyed[commandId] = !enabled;
    }
    MessageAnswer MessageBox(const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons) override {
        Log(QStringLiteral("box:") + text);
        std::lock_guard lock(mutex);
        boxes.push_back({text, caption, icon, buttons});
        if (answers.empty()) {
            return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowAboutBox() override { Log(QStringLiteral("about")); }
    void ShowHint(const QString& text) override {
        Log(QStringLiteral("hint:") + text);
        std::lock_guard lock(mutex);
        hint = text;
    }
    QString Hint() {
        std::lock_guard lock(mutex);
        return hint;
    }
    void EndDialog() override { Log(QStringLiteral("end")); }

    // Reading what was shown, from the test.
    QString Text(ControlId controlId) {
        std::lock_guard lock(mutex);
        return lists.count(controlId) ? lists[controlId].field : texts[controlId];
    }
    // The colour last pushed for a row label; none pushed yet gives black.
    TextColour Colour(ControlId labelId) {
        std::lock_guard lock(mutex);
        return colours[labelId];
    }
    int Picture(ControlId indicatorId) {
        std::lock_guard lock(mutex);
        return pictures[indicatorId];
    }
    List ListState(ControlId listId) {
        std::lock_guard lock(mutex);
        return lists[listId];
    }
    std::vector<Box> Boxes() {
        std::lock_guard lock(mutex);
        return boxes;
    }
    QStringList Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
    void ClearCalls() {
        std::lock_guard lock(mutex);
        calls.clear();
    }
    void AnswerNextBox(MessageAnswer answer) {
        std::lock_guard lock(mutex);
        answers.push_back(answer);
    }
    // Selects the entry with this text, as a user's click would; false when
    // the list does not hold it.
    bool Pick(ControlId listId, const QString& text) {
        int index = -1;
        {
            std::lock_guard lock(mutex);
            index = static_cast<int>(lists[listId].items.indexOf(text));
        }
        SetCurrentSelection(listId, index);
        return index >= 0;
    }
    void SetItems(ControlId listId, const QStringList& items, int selected = -1) {
        std::lock_guard lock(mutex);
        lists[listId] = List{items, selected, selected >= 0 ? items[selected] : QString()};
    }
    bool MenuChecked(CommandId commandId) {
        std::lock_guard lock(mutex);
        return menuChecks[commandId];
    }
    bool MenuGreyed(CommandId commandId) {
        std::lock_guard lock(mutex);
        return menuGreyed[commandId];
    }
    int CallsFromOtherThreads() const { return callsFromOtherThreads; }

    QString windowTitle;

private:
    void Log(const QString& call) {
        NoteThread();
        if (!keepCalls) {
            return;
        }
        std::lock_guard lock(mutex);
        calls.append(call);
    }
    void NoteThread() {
        if (std::this_thread::get_id() != windowThread) {
            ++callsFromOtherThreads;
        }
    }

    const bool keepCalls;
    const std::thread::id windowThread = std::this_thread::get_id();
    std::atomic<int> callsFromOtherThreads{0};
    std::mutex mutex;
    QStringList calls;
    std::map<ControlId, QString> texts;
    std::map<ControlId, int> pictures;
    std::map<ControlId, TextColour> colours;
    std::map<ControlId, List> lists{
        {ControlId::ProgramCardFirmwareCombo, {}}, {ControlId::EscModelCombo, {}}, {ControlId::EscFirmwareCombo, {}}};
    std::map<CommandId, bool> menuChecks;
    std::map<CommandId, bool> menuGreyed;
    std::vector<Box> boxes;
    QString hint;
    std::deque<MessageAnswer> answers;
};
