#pragma once

#include <QDate>
#include <QList>
#include <QQueue>
#include <QString>
#include <optional>

class QWidget;

namespace dz::ui {

enum class Icon { Information, Warning, Error, Question, None };
enum class Buttons { Ok, YesNo, OkCancel, YesAbort };
enum class Answer { Ok, Cancel, Yes, No, Abort };

// Every message box and file dialog of the program goes through this, so tests can script answers
// and check what was shown.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer message(Icon icon, const QString& title, const QString& text, Buttons buttons) = 0;
    virtual QString openFileName(const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& suggested) = 0;
    // The date dialog, preset with a date; nothing when it was cancelled.
    virtual std::optional<QDate> pickDate(const QDate& preset) = 0;

    void information(const QString& text) { message(Icon::Information, title(), text, Buttons::Ok); }
    void warning(const QString& text) { message(Icon::Warning, title(), text, Buttons::Ok); }
    void error(const QString& text) { message(Icon::Error, title(), text, Buttons::Ok); }
    bool confirm(const QString& text) { return message(Icon::Question, title(), text, Buttons::YesNo) == Answer::Yes; }
    bool confirmOkCancel(const QString& text)
    {
        return message(Icon::Question, title(), text, Buttons::OkCancel) == Answer::Ok;
    }

    void setTitle(const QString& t) { m_title = t; }
    const QString& title() const { return m_title; }

private:
    QString m_title = QStringLiteral("DaziZura");
};

class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    Answer message(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& suggested) override;
    std::optional<QDate> pickDate(const QDate& preset) override;

private:
    QWidget* m_parent = nullptr;
};

// Answers from a queue and remembers everything shown. With the queue empty it answers No, Abort,
// Cancel or Ok (whichever the buttons offer last) and an empty file name.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        Icon icon;
        QString title;
        QString text;
        Buttons buttons;
    };

    Answer message(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& suggested) override;
    // Answers the date dialog with the queued date; an empty queue or an invalid date cancels it.
    std::optional<QDate> pickDate(const QDate& preset) override;

    void queueAnswer(Answer a) { m_answers.enqueue(a); }
    void queueDate(const QDate& d) { m_dates.enqueue(d); }
    const QList<QDate>& datePresets() const { return m_presets; }
    void queueFile(const QString& path) { m_files.enqueue(path); }

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }
    QStringList fileFilters() const { return m_filters; }
    // Titles of the file dialogs, in order.
    QStringList fileTitles() const { return m_fileTitles; }

private:
    QQueue<Answer> m_answers;
    QQueue<QString> m_files;
    QQueue<QDate> m_dates;
    QList<QDate> m_presets;
    QList<Shown> m_shown;
    QStringList m_filters;
    QStringList m_fileTitles;
};

} // namespace dz::ui
