/*
 * Binds record fields by name to edit widgets. Each binding holds getter and setter lambdas: load
 * puts a row's values into the widgets, params reads them back as query parameters, and validate
 * checks required, number and date fields. While m_loading is above zero, widget change signals do
 * not emit edited, so programmatic writes stay silent and only user changes report. Combo and
 * check-list bindings keep their last value in listValue or ticks, so reselectLists can restore
 * the selection after their items are refilled. Field names match without regard to case, and the
 * first binding with a name wins.
 */
#include "ui/recordbinder.h"

#include "core/session.h"
#include "ui/captions.h"
#include "ui/idcombo.h"
#include "ui/rowsmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace dz::ui {

QString shortDateFormat()
{
    // For example, a short format of "dd.MM.yy" becomes "dd.MM.yyyy"; a format that already has
    // "yyyy" is kept as it is.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Two-digit years would read "24" back as 1924.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

FieldBinder::Binding& FieldBinder::add(const QString& field, QWidget* widget, Kind kind, Getter get, Setter set)
{
    Binding b;
    b.field = field;
    b.widget = widget;
    b.kind = kind;
    b.get = std::move(get);
    b.set = std::move(set);
    m_bindings.append(std::move(b));
    // The reference points into m_bindings, so it is good only until the next append.
    return m_bindings.last();
}

void FieldBinder::bind(const QString& field, QLineEdit* edit)
{
    add(field, edit, Kind::Text, [edit] { return QVariant(edit->text()); },
        [edit](const QVariant& v) { edit->setText(displayText(v)); });
    connect(edit, &QLineEdit::textChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bind(const QString& field, QCheckBox* box)
{
    add(field, box, Kind::Flag, [box] { return QVariant(box->isChecked()); },
        [box](const QVariant& v) { box->setChecked(v.toBool()); });
    connect(box, &QCheckBox::toggled, this, [this, field] { changed(field); });
}

void FieldBinder::bind(const QString& field, QComboBox* box)
{
    // No selection reads as null. A null value, or an id that selectComboId cannot find, leaves
    // the combo with no selection.
    add(field, box, Kind::List, [box] { return box->currentIndex() < 0 ? QVariant() : box->currentData(); },
        [box](const QVariant& v) {
            if (v.isNull() || !selectComboId(box, v.toInt()))
                box->setCurrentIndex(-1);
        })
        .list = box;
    connect(box, &QComboBox::currentIndexChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bind(const QString& field, QLabel* label)
{
    add(field, label, Kind::Label,
        [label] { return label->text().isEmpty() ? QVariant() : QVariant(label->text()); },
        [label](const QVariant& v) { label->setText(displayText(v)); });
}

void FieldBinder::bindNumber(const QString& field, QLineEdit* edit, int min, int max, bool digitsOnly)
{
    // The getter parses the trimmed text: " 12 " gives the integer 12, while "12a" or an empty
    // field gives back the text, which validate then reports as not a whole number.
    Binding& b = add(
        field, edit, Kind::Number,
        [edit]() -> QVariant {
            bool ok = false;
            const int n = edit->text().trimmed().toInt(&ok);
            return ok ? QVariant(n) : QVariant(edit->text());
        },
        [edit](const QVariant& v) { edit->setText(v.isNull() ? QString() : QString::number(v.toLongLong())); });
    b.min = min;
    b.max = max;
    // Only what a number can hold can be typed.
    if (digitsOnly)
        edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(min < 0 ? QStringLiteral("-?[0-9]{0,10}") : QStringLiteral("[0-9]{0,10}")), edit));
    connect(edit, &QLineEdit::textChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bindDate(const QString& field, QLineEdit* edit)
{
    add(
        field, edit, Kind::Date,
        [edit]() -> QVariant {
            const QString text = edit->text().trimmed();
            if (text.isEmpty())
                return QVariant(QMetaType::fromType<QDate>());
            const QDate d = QLocale().toDate(text, shortDateFormat());
            return d.isValid() ? QVariant(d) : QVariant(text);
        },
        [edit](const QVariant& v) {
            const QDate d = v.toDate();
            edit->setText(v.isNull() || !d.isValid() ? QString() : QLocale().toString(d, shortDateFormat()));
        });
    edit->setPlaceholderText(shortDateFormat());
    connect(edit, &QLineEdit::textChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bindFlagDN(const QString& field, QComboBox* box)
{
    // The items' data are "D" and "N". The setter trims and upper-cases, so " d" selects the first
    // item, and an unknown value gives -1, which means no selection.
    box->clear();
    box->addItem(QStringLiteral("DA"), QStringLiteral("D"));
    box->addItem(QStringLiteral("NE"), QStringLiteral("N"));
    add(field, box, Kind::FlagDN, [box] { return box->currentIndex() < 0 ? QVariant() : box->currentData(); },
        [box](const QVariant& v) {
            box->setCurrentIndex(v.isNull() ? -1 : box->findData(v.toString().trimmed().toUpper()));
        });
    connect(box, &QComboBox::currentIndexChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bindCheckList(const QString& field, QListWidget* list)
{
    Binding& b = add(
        field, list, Kind::CheckList,
        [list] {
            QVariantList ids;
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->checkState() == Qt::Checked)
                    ids << list->item(i)->data(Qt::UserRole).toInt();
            return QVariant(ids);
        },
        {});
    b.checkList = list;
    const int index = int(m_bindings.size()) - 1;
    // The setter is attached after add and looks its binding up by field name on each call. A
    // reference captured now could be left stale when later bindings are appended.
    m_bindings[index].set = [this, field](const QVariant& v) {
        Binding& own = m_bindings[indexOf(field)];
        own.ticks.clear();
        for (const QVariant& id : v.toList())
            own.ticks.insert(id.toInt());
        applyTicks(own);
    };
    // Only user toggles update ticks; while applyTicks is writing check states, m_loading is
    // raised and the change is ignored.
    connect(list, &QListWidget::itemChanged, this, [this, field](QListWidgetItem* item) {
        const int i = indexOf(field);
        if (i < 0 || m_loading > 0)
            return;
        const int id = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked)
            m_bindings[i].ticks.insert(id);
        else
            m_bindings[i].ticks.remove(id);
        changed(field);
    });
}

void FieldBinder::applyTicks(Binding& b)
{
    if (!b.checkList)
        return;
    // Signals are blocked and m_loading is raised. Ids in ticks that have no item stay in ticks,
    // so a later refill of the list can still tick them.
    ++m_loading;
    const QSignalBlocker block(b.checkList);
    for (int i = 0; i < b.checkList->count(); ++i) {
        QListWidgetItem* item = b.checkList->item(i);
        item->setCheckState(b.ticks.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
    // With signals blocked, the viewport is repainted by hand.
    b.checkList->viewport()->update();
    --m_loading;
}

void FieldBinder::bindCustom(const QString& field, QWidget* widget, Getter get, Setter set)
{
    add(field, widget, Kind::Custom, std::move(get), std::move(set));
}

void FieldBinder::setLabel(const QString& field, QWidget* label)
{
    if (const int i = indexOf(field); i >= 0)
        m_bindings[i].label = label;
}

void FieldBinder::setRequired(const QString& field, bool required)
{
    if (const int i = indexOf(field); i >= 0)
        m_bindings[i].required = required;
}

void FieldBinder::changed(const QString& field)
{
    if (m_loading > 0)
        return;
    const int i = indexOf(field);
    if (i < 0)
        return;
    Binding& b = m_bindings[i];
    // For a combo, the user's new choice is recorded as listValue before edited is sent.
    if (b.list)
        b.listValue = b.get();
    emit edited(field);
}

int FieldBinder::indexOf(const QString& field) const
{
    // A linear search, so lookups cost one pass over the bindings.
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
    // A binding whose widget has been destroyed is skipped.
    if (!b.widget)
        return;
    b.set(v);
    if (b.list)
        b.listValue = v;
}

void FieldBinder::load(const db::Rows& rows, int row)
{
    ++m_loading;
    // A row outside the rows, such as -1 used by clear, puts null into every binding.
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

void FieldBinder::loadValue(const QString& field, const QVariant& v)
{
    const int i = indexOf(field);
    if (i < 0)
        return;
    ++m_loading;
    put(m_bindings[i], v);
    --m_loading;
}

void FieldBinder::setValue(const QString& field, const QVariant& v)
{
    const int i = indexOf(field);
    if (i < 0)
        return;
    Binding& b = m_bindings[i];
    // m_loading is not raised here, so widgets with their own change signal emit edited through
    // changed.
    put(b, v);
    // Labels and check lists set from here have no change signal of their own.
    if ((b.kind == Kind::Label || b.kind == Kind::CheckList) && m_loading == 0)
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

QString FieldBinder::caption(const QString& field) const
{
    const int i = indexOf(field);
    if (i < 0)
        return field;
    const Binding& b = m_bindings.at(i);
    const QString text = b.label ? captionText(b.label) : QString();
    // The bound label's caption is used, falling back to the field name when there is no label or
    // its text is empty.
    return text.isEmpty() ? b.field : text;
}

std::optional<FieldBinder::Problem> FieldBinder::validate(const Session& s) const
{
    // Returns the first problem in binding order. Each binding is checked for being required, then
    // for being a whole number, then for its range, then for being a date.
    for (const Binding& b : m_bindings) {
        if (!b.widget)
            continue;
        const QString name = caption(b.field);
        auto problem = [&](const QString& message) { return Problem{b.field, message, b.widget.data()}; };
        if (b.required && b.get().toString().trimmed().isEmpty())
            return problem(s.msg(QStringLiteral("Polje \"%1\" ne sme biti prazno."),
                                 QStringLiteral("The field \"%1\" must not be empty."))
                               .arg(name));
        if (b.kind == Kind::Number) {
            const QVariant v = b.get();
            if (v.typeId() != QMetaType::Int)
                return problem(s.msg(QStringLiteral("Polje \"%1\" mora sadrzati ceo broj."),
                                     QStringLiteral("The field \"%1\" must hold a whole number."))
                                   .arg(name));
            // For example, with min 1 and max 10 the text "0" reads as the integer 0 and fails
            // here.
            if (v.toInt() < b.min || v.toInt() > b.max)
                return problem(s.msg(QStringLiteral("Polje \"%1\" mora biti izmedju %2 i %3."),
                                     QStringLiteral("The field \"%1\" must be between %2 and %3."))
                                   .arg(name)
                                   .arg(b.min)
                                   .arg(b.max));
        }
        if (b.kind == Kind::Date) {
            const QVariant v = b.get();
            if (!v.isNull() && v.typeId() != QMetaType::QDate)
                return problem(s.msg(QStringLiteral("Polje \"%1\" mora sadrzati datum (%2)."),
                                     QStringLiteral("The field \"%1\" must hold a date (%2)."))
                                   .arg(name, shortDateFormat()));
        }
    }
    return std::nullopt;
}

void FieldBinder::reselectLists()
{
    ++m_loading;
    for (Binding& b : m_bindings) {
        // A combo with no remembered value is left as the refill left it.
        if (b.list && b.widget && !b.listValue.isNull())
            selectComboId(b.list, b.listValue.toInt());
        if (b.checkList && b.widget)
            applyTicks(b);
    }
    --m_loading;
}

} // namespace dz::ui
