#include "ui/recordbinder.h"

#include "ui/idcombo.h"
#include "ui/rowsmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace dz::ui {

void FieldBinder::bind(const QString& field, QLineEdit* edit)
{
    bindCustom(
        field, edit, [edit] { return QVariant(edit->text()); },
        [edit](const QVariant& v) { edit->setText(displayText(v)); });
    connect(edit, &QLineEdit::textChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bind(const QString& field, QCheckBox* box)
{
    bindCustom(
        field, box, [box] { return QVariant(box->isChecked()); },
        [box](const QVariant& v) { box->setChecked(v.toBool()); });
    connect(box, &QCheckBox::toggled, this, [this, field] { changed(field); });
}

void FieldBinder::bind(const QString& field, QComboBox* box)
{
    bindCustom(
        field, box, [box] { return box->currentIndex() < 0 ? QVariant() : box->currentData(); },
        [box](const QVariant& v) {
            if (v.isNull() || !selectComboId(box, v.toInt()))
                box->setCurrentIndex(-1);
        });
    m_bindings.last().list = box;
    connect(box, &QComboBox::currentIndexChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bind(const QString& field, QLabel* label)
{
    bindCustom(
        field, label, [label] { return label->text().isEmpty() ? QVariant() : QVariant(label->text()); },
        [label](const QVariant& v) { label->setText(displayText(v)); });
}

void FieldBinder::bindCustom(const QString& field, QWidget* widget, Getter get, Setter set)
{
    Binding b;
    b.field = field;
    b.widget = widget;
    b.get = std::move(get);
    b.set = std::move(set);
    m_bindings.append(std::move(b));
}

void FieldBinder::changed(const QString& field)
{
    if (m_loading > 0)
        return;
    const int i = indexOf(field);
    if (i < 0)
        return;
    Binding& b = m_bindings[i];
    if (b.list)
        b.listValue = b.get();
    emit edited(field);
}

int FieldBinder::indexOf(const QString& field) const
{
    for (int i = 0; i < m_bindings.size(); ++i)
        if (m_bindings.at(i).field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList FieldBinder::fields() const
{
    QStringList out;
    for (const Binding& b : m_bindings)
        out << b.field;
    return out;
}

QWidget* FieldBinder::widget(const QString& field) const
{
    const int i = indexOf(field);
    return i < 0 ? nullptr : m_bindings.at(i).widget.data();
}

void FieldBinder::put(Binding& b, const QVariant& v)
{
    if (!b.widget)
        return;
    b.set(v);
    if (b.list)
        b.listValue = v;
}

void FieldBinder::load(const db::Rows& rows, int row)
{
    ++m_loading;
    const bool inside = row >= 0 && row < rows.rowCount();
    for (Binding& b : m_bindings)
        put(b, inside ? rows.value(row, b.field) : QVariant());
    --m_loading;
}

void FieldBinder::clear()
{
    load({}, -1);
}

void FieldBinder::clearForNew()
{
    ++m_loading;
    for (Binding& b : m_bindings)
        if (!m_keepOnNew.contains(b.field.toLower()))
            put(b, QVariant());
    --m_loading;
}

QVariant FieldBinder::value(const QString& field) const
{
    const int i = indexOf(field);
    if (i < 0 || !m_bindings.at(i).widget)
        return {};
    return m_bindings.at(i).get();
}

void FieldBinder::setValue(const QString& field, const QVariant& v)
{
    const int i = indexOf(field);
    if (i < 0)
        return;
    Binding& b = m_bindings[i];
    put(b, v);
    // Labels have no change signal of their own.
    if (qobject_cast<QLabel*>(b.widget.data()) && m_loading == 0)
        emit edited(b.field);
}

db::Params FieldBinder::params() const
{
    db::Params p;
    for (const Binding& b : m_bindings)
        if (b.widget)
            p.insert(b.field, b.get());
    return p;
}

void FieldBinder::reselectLists()
{
    ++m_loading;
    for (Binding& b : m_bindings)
        if (b.list && b.widget && !b.listValue.isNull())
            selectComboId(b.list, b.listValue.toInt());
    --m_loading;
}

} // namespace dz::ui
