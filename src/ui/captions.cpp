/*
 * Keeps each caption as a translation context and source text together with a setter, and sets it
 * at once. apply() sets all of them again, for example after the interface language changes.
 * captionText reads a caption widget's text back for messages.
 */
#include "ui/captions.h"

#include "ui/rowsmodel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace dz::ui {

namespace {
// Check boxes are buttons too; any other widget type is left unchanged.
void setCaptionText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}
} // namespace

// The class name is read through the meta-object at call time, so it names the owner's most
// derived class.
const char* Captions::context() const
{
    return m_owner->metaObject()->className();
}

// Sets the caption right away so the widget shows text before any language change.
void Captions::append(Entry e)
{
    e.set(QCoreApplication::translate(e.context, e.source, e.comment));
    m_entries.append(std::move(e));
}

void Captions::add(QWidget* widget, const char* context, const char* source)
{
    append({widget, context, source, nullptr, [widget](const QString& t) { setCaptionText(widget, t); }});
}

void Captions::addToolTip(QWidget* widget, const char* source)
{
    append({widget, context(), source, nullptr, [widget](const QString& t) { widget->setToolTip(t); }});
}

void Captions::addTitle(RowsModel* model, int column, const char* source)
{
    append({model, context(), source, nullptr, [model, column](const QString& t) { model->setTitle(column, t); }});
}

void Captions::addTitle(RowsModel* model, int column, const Lng::Text& text)
{
    // Named texts use the "Lng" context, with their name as the disambiguation comment.
    append({model, "Lng", text.source, text.name,
            [model, column](const QString& t) { model->setTitle(column, t); }});
}

void Captions::addCustom(QObject* owner, const char* source, std::function<void(const QString&)> set)
{
    append({owner, context(), source, nullptr, std::move(set)});
}

void Captions::addCustom(QObject* owner, const Lng::Text& text, std::function<void(const QString&)> set)
{
    append({owner, "Lng", text.source, text.name, std::move(set)});
}

QString Captions::text(const char* source) const
{
    return QCoreApplication::translate(context(), source);
}

// Entries whose owner has been destroyed are skipped, because QPointer goes null when the owner is
// deleted.
void Captions::apply() const
{
    for (const Entry& e : m_entries)
        if (e.owner)
            e.set(QCoreApplication::translate(e.context, e.source, e.comment));
}

// Removes mnemonic ampersands, surrounding spaces and one trailing colon: "&Name:" becomes "Name".
QString captionText(const QWidget* widget)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(widget))
        text = group->title();
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

} // namespace dz::ui
