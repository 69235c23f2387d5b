#pragma once

#include "ui/recordeditor.h"
#include "ui/tabpage.h"

#include <QHash>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace dz::ui {

class Navigator;
class PictureGroup;
struct PictureSpec;

// Statements of the default writes; named parameters are the bound fields.
struct RecordStatements {
    QString insert; // the bound fields
    QString update; // the bound fields and :Old_Id, the shown key
    QString remove; // :Id, the current row's key
};

enum class EditorButton { New, Save, Delete, Cancel, Refresh };

// An editor tab: a read-only list over a query, edit fields bound to its current row, a button row
// (New, Save, Delete, Cancel, Refresh) and an optional navigator, all driving one RecordEditor.
// A tab sets the query, binds its fields with the make... helpers (each makes the field, its
// caption and the binding in one line) and either gives statements or overrides the writes.
// Captions are Serbian sources marked with QT_TR_NOOP and translated by Qt's translations.
class EditorTab : public TabPage, protected RecordWrites {
    Q_OBJECT
public:
    EditorTab(Context& ctx, const char* objectName, QWidget* parent = nullptr);

    RecordEditor& editor() { return *m_editor; }
    FieldBinder& fields() { return m_editor->fields(); }
    QPushButton* button(EditorButton b) const { return m_buttons.value(int(b)); }
    Navigator* navigator() const { return m_navigator; }
    // The caption label made for a field.
    QLabel* labelOf(const QString& field) const { return m_labels.value(field.toLower()); }
    // Reads the list again unless a record is being edited.
    void onShow() override;

protected:
    void setStatements(RecordStatements s) { m_statements = std::move(s); }
    // The stored row a save overwrites (house rule: no lost update).
    void setGuard(const QString& table, const QString& key, const QStringList& columns);
    db::Result insertRecord() override;
    db::Result updateRecord(const QVariant& key) override;
    db::Result deleteRecord(const QVariant& key) override;
    // Presets of a new record, after the fields were cleared.
    virtual void presetNew() {}
    // After these actions (when they succeed) the lists fed from `source` are filled again.
    void refillAfter(std::initializer_list<NavAction> actions, LookupSource source);

    QTableView* makeGrid(const QString& objectName, QList<GridColumn> columns, RowsModel* model = nullptr);
    // Fields with their caption label (caption: a QT_TR_NOOP source; null makes no label).
    QLineEdit* makeEdit(const QString& field, const QString& objectName, const char* caption = nullptr,
                        int maxLength = 0);
    QLineEdit* makeNumber(const QString& field, const QString& objectName, const char* caption, int min, int max,
                          bool digitsOnly = true);
    QLineEdit* makeDate(const QString& field, const QString& objectName, const char* caption);
    QComboBox* makeList(const QString& field, const QString& objectName, const char* caption);
    QComboBox* makeFlagDN(const QString& field, const QString& objectName, const char* caption);
    QCheckBox* makeCheck(const QString& field, const QString& objectName, const char* caption);
    QListWidget* makeCheckList(const QString& field, const QString& objectName, const char* caption);
    QLabel* makeKeyLabel(const QString& field, const QString& objectName);
    QLabel* makeLabel(const char* caption, QWidget* buddy = nullptr);
    // The picture of the current record: read when a record is shown, none while a new one is made.
    // `labelField` names the record in the picture group's questions.
    PictureGroup* makePicture(PictureSpec spec, const QString& labelField = {});

    // Buttons named prefix + "New", "Save", ... with their usual captions; Save is bold and green.
    QWidget* makeButtonRow(const QString& prefix, const QList<EditorButton>& buttons);
    // The same with a button's own object name or caption (source in the tab's context).
    struct ButtonDef {
        EditorButton button;
        QString objectName;
        const char* caption = nullptr; // null: the usual caption
    };
    QWidget* makeButtonRow(const QList<ButtonDef>& buttons);
    Navigator* makeNavigator(const QString& objectName, const QList<NavAction>& actions);

private:
    void keepLabel(const QString& field, QWidget* buddy, const char* caption);

    RecordEditor* m_editor;
    RecordStatements m_statements;
    QHash<int, QPushButton*> m_buttons;
    QHash<QString, QLabel*> m_labels;
    Navigator* m_navigator = nullptr;
};

} // namespace dz::ui
