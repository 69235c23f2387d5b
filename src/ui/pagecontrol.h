#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QToolButton;

namespace dz::ui {

// Page control drawn as rows of buttons (140 x 35, with an icon) above the current page; the
// buttons wrap to as many rows as the window width needs.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    int addPage(QWidget* page, const QIcon& icon, const QString& text);
    int count() const;
    QWidget* widget(int index) const;
    int indexOf(const QWidget* page) const;
    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);
    void setTabText(int index, const QString& text);
    QString tabText(int index) const;
    QToolButton* tabButton(int index) const;
    void setButtonSize(QSize size);

signals:
    void currentChanged(int index);

private:
    QWidget* m_bar;
    QStackedWidget* m_stack;
    QButtonGroup* m_group;
    QList<QToolButton*> m_buttons;
    QSize m_buttonSize{140, 35};
};

} // namespace dz::ui
