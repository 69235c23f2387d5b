#pragma once

#include <QFrame>
#include <QImage>

namespace dz::ui {

// The main window's hidden 170 x 508 panel that shows a photo enlarged while the mouse is over it:
// one picture scaled proportionally to fit inside a 5-pixel margin, centred.
class LargePhotoPanel : public QFrame {
    Q_OBJECT
public:
    explicit LargePhotoPanel(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // The area a picture is drawn in; pictures are decoded for it.
    QSize pictureArea() const;

    static constexpr int kWidth = 170;
    static constexpr int kHeight = 508;
    static constexpr int kMargin = 5;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_picture;
};

} // namespace dz::ui
