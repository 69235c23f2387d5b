#pragma once

#include "db/database.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace dz::ui {

// Binds the edit fields of a tab to the columns of the current row: loads them from a row, reads
// them back as statement parameters and reports every change that did not come from loading.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void bind(const QString& field, QLineEdit* edit);     // text
    void bind(const QString& field, QCheckBox* box);      // flag as bool
    void bind(const QString& field, QComboBox* box);      // id list: the chosen item's id
    void bind(const QString& field, QLabel* label);       // shown only (keys); empty text reads as null
    // Any other widget: `changed` must be called on every change of it.
    using Getter = std::function<QVariant()>;
    using Setter = std::function<void(const QVariant&)>;
    void bindCustom(const QString& field, QWidget* widget, Getter get, Setter set);
    void changed(const QString& field);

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
    // Sets a field as typing would (reported through edited()).
    void setValue(const QString& field, const QVariant& v);
    // Every bound field by name.
    db::Params params() const;

    // A refill of an id list loses its choice: choose the field's value again.
    void reselectLists();

signals:
    void edited(const QString& field);

private:
    struct Binding {
        QString field;
        QPointer<QWidget> widget;
        Getter get;
        Setter set;
        QComboBox* list = nullptr;
        QVariant listValue; // last id chosen in a list, kept across refills
    };
    int indexOf(const QString& field) const;
    void put(Binding& b, const QVariant& v);

    QList<Binding> m_bindings;
    QSet<QString> m_keepOnNew;
    int m_loading = 0;
};

} // namespace dz::ui
