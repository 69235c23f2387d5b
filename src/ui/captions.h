#pragma once

#include "lang/lng.h"

#include <QList>
#include <QPointer>
#include <functional>

class QAbstractItemModel;
class QObject;
class QWidget;

namespace dz::ui {

class RowsModel;

// Captions of one window's widgets and grid titles, kept as their Serbian source texts and set
// through Qt's translations: again after every change of the interface language.
// Sources are marked for lupdate where they are written (QT_TR_NOOP in the window's own class,
// QT_TRANSLATE_NOOP with the class name elsewhere).
class Captions {
public:
    // The sources belong to `owner`'s class (its translation context), read when a caption is added
    // so that a window's own class counts, not the base class whose constructor made the Captions.
    explicit Captions(const QObject* owner) : m_owner(owner) {}

    // A label, any button, a group box or a check box.
    void add(QWidget* widget, const char* source) { add(widget, context(), source); }
    void add(QWidget* widget, const char* context, const char* source);
    void addToolTip(QWidget* widget, const char* source);
    // A grid title from a source or a named text.
    void addTitle(RowsModel* model, int column, const char* source);
    void addTitle(RowsModel* model, int column, const Lng::Text& text);
    // Anything else: `set` is called with the translated text.
    void addCustom(QObject* owner, const char* source, std::function<void(const QString&)> set);
    void addCustom(QObject* owner, const Lng::Text& text, std::function<void(const QString&)> set);

    QString text(const char* source) const;
    void apply() const;

private:
    struct Entry {
        QPointer<QObject> owner;
        const char* context;
        const char* source;
        const char* comment;
        std::function<void(const QString&)> set;
    };
    void append(Entry e);
    const char* context() const;
    const QObject* m_owner;
    QList<Entry> m_entries;
};

// Text of a caption widget (label, button, group box), for messages that name a field.
QString captionText(const QWidget* widget);

} // namespace dz::ui
