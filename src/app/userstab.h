#pragma once

#include "ui/tabpage.h"

#include <QVariantMap>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace dz {

namespace ui {
class RowsModel;
}

// The users of the program: administrators list and edit everybody, the other levels their own row.
class UsersTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit UsersTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    void onShow() override;
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    // The level names a level may hand out, lowest first ("Korisnik" ... up to its own level).
    static QStringList levelNames(int level);

    // Shows nine area rights in the "Vidljivo" / "Samo citanje" boxes (area order).
    void setAreaRights(const std::array<int, 9>& rights);
    // The area rights the boxes stand for.
    std::array<int, 9> areaRights() const;

    // Opens the editor on a row of the users grid, as a click on it does.
    void pickRow(int row);
    void newUser();
    // Returns whether the user was stored.
    bool save();
    // Deletes the row picked in the grid after asking; never the logged-in user's own row.
    bool deleteSelected();

    QTableView* grid() const { return m_grid; }
    ui::RowsModel* model() const { return m_model; }

private:
    // Fills the grid by the logged-in user's level; returns false after showing a failure.
    bool reload();
    void closeEditor();
    void showStatus(const QString& text);
    void failInput(QWidget* focus, const QString& text);
    QVariant aktivValue() const;

    ui::RowsModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_newButton = nullptr;
    QFrame* m_deleteBar = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QFrame* m_editor = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_aktiv = nullptr;
    QComboBox* m_level = nullptr;
    QLabel* m_levelNumber = nullptr;
    QLabel* m_aktivCaption = nullptr;
    QLabel* m_levelCaption = nullptr;
    QCheckBox* m_changePassword = nullptr;
    QFrame* m_passwordPanel = nullptr;
    QLineEdit* m_password1 = nullptr;
    QLineEdit* m_password2 = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_status = nullptr;
    QGroupBox* m_rightsGroup = nullptr;
    std::array<QCheckBox*, 9> m_visible{};  // mg_CB_Vid
    std::array<QCheckBox*, 9> m_readOnly{}; // mg_CB_Cit

    int m_editKey = 0;  // KorID of the user being edited; 0 while making a new one
    QVariantMap m_read; // that row as read, by lower-case column name
};

} // namespace dz
