#pragma once

#include "ui/captions.h"
#include "ui/context.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace dz::ui {

// A further state of a tab for the screenshot mode: `prepare` brings it on screen (a search run, a
// sub-tab chosen, a dialog opened) and returns the widget to photograph, or nullptr for the main window.
struct ScreenshotScene {
    QString name;
    std::function<QWidget*()> prepare;
};

// One tab of the main window.
class TabPage : public QWidget {
    Q_OBJECT
public:
    TabPage(Context& ctx, const char* objectName, QWidget* parent = nullptr);

    // Caption on the tab button, in the interface language (tr() of the Serbian source).
    virtual QString caption() const = 0;
    // Re-applies captions; runs on every change of the interface language.
    virtual void retranslate() { m_captions.apply(); }
    // The tab became the one on screen.
    virtual void onShow() {}
    // The user chose another season while this tab is on screen.
    virtual void onSeasonChanged() {}
    // States beyond the first view that the screenshot mode photographs after the tab itself.
    virtual std::vector<ScreenshotScene> screenshotScenes() { return {}; }

protected:
    void changeEvent(QEvent* e) override;
    Context& ctx() const { return m_ctx; }
    // The tab's captions and grid titles, set again on every change of the interface language.
    Captions& captions() { return m_captions; }
    void setCaption(QWidget* w, const char* source) { m_captions.add(w, source); }
    const Session& session() const { return m_ctx.session; }
    // Shows the database's error text; returns whether the result was a success.
    bool reportFailure(const db::Result& r);

private:
    Context& m_ctx;
    Captions m_captions{this};
};

} // namespace dz::ui
