#pragma once

#include <host/options/ZYBEditor.h>

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QScrollArea;
class ZYBDlgFrame;
class ZYBSession;

/// The options window: the list of pages, the page shown, and OK, Cancel and Reset. It drives the editors that
/// the settings manager finds.
class ZYB_EXPORT ZYBOptionsWindow : public QDialog
{
public:
    explicit ZYBOptionsWindow(ZYBSession& session);
    ~ZYBOptionsWindow() override;

    /// Saves and closes. When the save fails, the window stays open with the edits and says why.
    void accept() override;
    /// Rolls back and closes.
    void reject() override;
    void done(int result) override;

private:
    struct Page {
        ZYBReference<ZYBIUserSettings> editor;
        std::unique_ptr<ZYBDlgFrame> frame; ///< null until the page is first shown
    };

    void LayOut();
    void CreateEditors();
    void BuildPage(Page& page);
    void ShowPage(int index);
    void ResetPage();
    void Tell(std::string const& message);

    ZYBSession& _session;
    std::vector<Page> _pages;
    QLabel* _message;
    QListWidget* _list;
    QScrollArea* _area;
    QDialogButtonBox* _buttons;
};
