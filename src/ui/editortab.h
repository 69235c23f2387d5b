#pragma once

#include "ui/recordeditor.h"
#include "ui/tabpage.h"

#include <QHash>
#include <QPointer>
#include <functional>

class QAbstractItemModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz::ui {

class Navigator;

// Captions and grid titles in both languages, applied at once and again after a language change.
class Captions {
public:
    explicit Captions(const Session& session) : m_session(session) {}
    // QLabel, any button or a group box.
    void add(QWidget* widget, const QString& sr, const QString& en);
    // A title of a grid model that has setTitle(int, QString).
    template <class Model>
    void addTitle(Model* model, int column, const QString& sr, const QString& en)
    {
        m_titles.append({model, [model, column](const QString& t) { model->setTitle(column, t); }, sr, en});
        m_titles.last().set(m_session.ui(sr, en));
    }
    void apply() const;

private:
    const Session& m_session;
    struct Text {
        QPointer<QWidget> widget;
        QString sr;
        QString en;
    };
    struct Title {
        QPointer<QAbstractItemModel> model;
        std::function<void(const QString&)> set;
        QString sr;
        QString en;
    };
    QList<Text> m_texts;
    QList<Title> m_titles;
};

// Statements of the default writes; named parameters are the bound fields.
struct RecordStatements {
    QString insert; // the bound fields
    QString update; // the bound fields and :Old_Id, the shown key
    QString remove; // :Id, the current row's key
};

enum class EditorButton { New, Save, Delete, Cancel, Refresh };

// An editor tab: a read-only list over a query, edit fields bound to its current row, a button row
// (New, Save, Delete, Cancel, Refresh) and an optional navigator, all driving one RecordEditor.
// A tab sets the query, binds its fields and either gives statements or overrides the writes.
class EditorTab : public TabPage, protected RecordWrites {
    Q_OBJECT
public:
    EditorTab(Context& ctx, const char* objectName, QWidget* parent = nullptr);

    RecordEditor& editor() { return *m_editor; }
    FieldBinder& fields() { return m_editor->fields(); }
    QPushButton* button(EditorButton b) const { return m_buttons.value(int(b)); }
    Navigator* navigator() const { return m_navigator; }
    void retranslate() override;

protected:
    void setStatements(RecordStatements s) { m_statements = std::move(s); }
    db::Result insertRecord() override;
    db::Result updateRecord(const QVariant& key) override;
    db::Result deleteRecord(const QVariant& key) override;
    // Presets of a new record, after the fields were cleared.
    virtual void presetNew() {}

    QTableView* makeGrid(const QString& objectName, QList<GridColumn> columns, RowsModel* model = nullptr);
    QLineEdit* makeEdit(const QString& field, const QString& objectName);
    QCheckBox* makeCheck(const QString& field, const QString& objectName, const QString& sr, const QString& en);
    QLabel* makeKeyLabel(const QString& field, const QString& objectName);
    QLabel* makeLabel(const QString& sr, const QString& en, QWidget* buddy = nullptr);
    // Buttons in the given order with their captions (sr, en); Save is bold and green.
    struct ButtonDef {
        EditorButton button;
        QString objectName;
        QString sr;
        QString en;
    };
    QWidget* makeButtonRow(const QList<ButtonDef>& buttons);
    Navigator* makeNavigator(const QString& objectName, const QList<NavAction>& actions);

    Captions& captions() { return m_captions; }
    void setCaption(QWidget* w, const QString& sr, const QString& en) { m_captions.add(w, sr, en); }

private:
    RecordEditor* m_editor;
    RecordStatements m_statements;
    Captions m_captions;
    QHash<int, QPushButton*> m_buttons;
    Navigator* m_navigator = nullptr;
};

} // namespace dz::ui
