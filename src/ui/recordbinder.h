#pragma once

#include "db/database.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace dz {
struct Session;
}

namespace dz::ui {

// Binds the edit fields of a tab to the columns of the current row: loads them from a row, reads
// them back as statement parameters, checks them before a save and reports every change that did
// not come from loading.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void bind(const QString& field, QLineEdit* edit);     // text
    void bind(const QString& field, QCheckBox* box);      // flag as bool
    void bind(const QString& field, QComboBox* box);      // id list: the chosen item's id
    void bind(const QString& field, QLabel* label);       // shown only (keys); empty text reads as null
    // Whole number in [min, max]: reads as int; anything else stops the save naming the field.
    // With digitsOnly the field takes only the keys a number is typed with.
    void bindNumber(const QString& field, QLineEdit* edit, int min, int max, bool digitsOnly = true);
    // Date in the system's short format with a four-digit year: NULL shows empty and empty reads as NULL.
    void bindDate(const QString& field, QLineEdit* edit);
    // Text flag "D"/"N" shown as the list items "DA"/"NE" (the list is filled here).
    void bindFlagDN(const QString& field, QComboBox* box);
    // Check list whose items carry ids (Qt::UserRole): reads as the list of ticked ids; the ticks
    // follow the record, also across refills of the list's items.
    void bindCheckList(const QString& field, QListWidget* list);
    // Any other widget: `changed` must be called on every change of it.
    using Getter = std::function<QVariant()>;
    using Setter = std::function<void(const QVariant&)>;
    void bindCustom(const QString& field, QWidget* widget, Getter get, Setter set);
    void changed(const QString& field);

    // The caption naming the field in messages (its label, in the current language).
    void setLabel(const QString& field, QWidget* label);
    // A text that must not be empty after trimming.
    void setRequired(const QString& field, bool required = true);

    // A field that keeps its value when the fields are cleared for a new record (a list whose
    // choice presets the new record).
    void keepOnNew(const QString& field) { m_keepOnNew.insert(field.toLower()); }

    QStringList fields() const;
    QWidget* widget(const QString& field) const;
    bool contains(const QString& field) const { return indexOf(field) >= 0; }

    // Loads every field from the row; a row outside the rows clears them.
    void load(const db::Rows& rows, int row);
    void clear();
    void clearForNew();
    bool loading() const { return m_loading > 0; }

    QVariant value(const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }
    // Sets a field as loading would (read with the record, not a change of the user's).
    void loadValue(const QString& field, const QVariant& v);
    // Sets a field as typing would (reported through edited()).
    void setValue(const QString& field, const QVariant& v);
    // Every bound field by name.
    db::Params params() const;

    // The first field whose input cannot be saved, with the message naming it.
    struct Problem {
        QString field;
        QString message;
        QWidget* widget = nullptr;
    };
    std::optional<Problem> validate(const Session& session) const;
    // The caption of a field as its label shows it (the field name when it has none).
    QString caption(const QString& field) const;

    // A refill of an id list loses its choice: choose the field's value again.
    void reselectLists();

signals:
    void edited(const QString& field);

private:
    enum class Kind { Text, Flag, List, Label, Number, Date, FlagDN, CheckList, Custom };
    struct Binding {
        QString field;
        QPointer<QWidget> widget;
        Getter get;
        Setter set;
        Kind kind = Kind::Custom;
        QComboBox* list = nullptr;
        QVariant listValue; // last id chosen in a list, kept across refills
        QListWidget* checkList = nullptr;
        QSet<int> ticks;
        QPointer<QWidget> label;
        bool required = false;
        int min = 0;
        int max = 0;
    };
    int indexOf(const QString& field) const;
    void put(Binding& b, const QVariant& v);
    Binding& add(const QString& field, QWidget* widget, Kind kind, Getter get, Setter set);
    void applyTicks(Binding& b);

    QList<Binding> m_bindings;
    QSet<QString> m_keepOnNew;
    int m_loading = 0;
};

// Short date format of the system, with a four-digit year.
QString shortDateFormat();

} // namespace dz::ui
