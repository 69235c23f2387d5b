/*
 * Implements the two prompters. MessageBoxPrompter shows Qt message boxes, file dialogs and a date
 * dialog over m_parent. ScriptedPrompter answers from queues and records each message, file
 * filter, file title and date preset, so code that prompts can be driven without a screen. For
 * each button set, both fall back to the same negative answer when no choice is given.
 */
#include "ui/prompter.h"

#include "ui/datedialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace dz::ui {

Answer MessageBoxPrompter::message(Icon icon, const QString& title, const QString& text, Buttons buttons)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    // Texts are built with CR/LF pairs in either order; a message box wants plain line breaks.
    QString shown = text;
    // The order matters: "\r\n" is handled before "\n\r" and before lone "\r", so "a\r\nb" becomes
    // one line break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::None:
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesAbort:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Abort);
        break;
    }
    // Ok and any unexpected result reach the default case, which maps to the negative answer of a
    // set that has no Ok.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Abort:
        return Answer::Abort;
    default:
        switch (buttons) {
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::OkCancel:
            return Answer::Cancel;
        case Buttons::YesAbort:
            return Answer::Abort;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
}

QString MessageBoxPrompter::openFileName(const QString& title, const QString& filter)
{
    // An empty string means the dialog was cancelled.
    return QFileDialog::getOpenFileName(m_parent, title, {}, filter);
}

QString MessageBoxPrompter::saveFileName(const QString& title, const QString& filter, const QString& suggested)
{
    return QFileDialog::getSaveFileName(m_parent, title, suggested, filter);
}

Answer ScriptedPrompter::message(Icon icon, const QString& title, const QString& text, Buttons buttons)
{
    // The message is recorded before it is answered. A queued answer is returned as it is, even
    // when the buttons do not offer it.
    m_shown.append({icon, title, text, buttons});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    switch (buttons) {
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
        return Answer::Cancel;
    case Buttons::YesAbort:
        return Answer::Abort;
    case Buttons::Ok:
        break;
    }
    return Answer::Ok;
}

QString ScriptedPrompter::openFileName(const QString& title, const QString& filter)
{
    Q_UNUSED(title)
    m_filters << filter;
    // Open and save dialogs take from one queue of file names. An empty queue answers like a
    // cancelled dialog.
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedPrompter::saveFileName(const QString& title, const QString& filter, const QString& suggested)
{
    Q_UNUSED(suggested)
    m_fileTitles << title;
    m_filters << filter;
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

std::optional<QDate> MessageBoxPrompter::pickDate(const QDate& preset)
{
    DateDialog dialog(m_parent);
    dialog.setDate(preset);
    // Centres the dialog on the parent's window; with no parent it is placed by Qt.
    if (m_parent)
        dialog.move(m_parent->window()->geometry().center() - dialog.rect().center());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.date();
}

std::optional<QDate> ScriptedPrompter::pickDate(const QDate& preset)
{
    m_presets << preset;
    // An empty queue gives an invalid date, which then cancels.
    const QDate d = m_dates.isEmpty() ? QDate() : m_dates.dequeue();
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QStringList ScriptedPrompter::texts() const
{
    QStringList list;
    for (const Shown& s : m_shown)
        list << s.text;
    return list;
}

} // namespace dz::ui
