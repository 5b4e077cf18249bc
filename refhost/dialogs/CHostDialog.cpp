/*
 * Runs a dialog with the resource handle switched to the host's module, using a scope object that
 * restores the old handle on every exit, exceptions included.
 */
#include "refhost/dialogs/CHostDialog.h"

#include "refhost/dialogs/CCellGrid.h"
#include "refhost/resources/RefhostModule.h"

namespace refhost {

namespace {

class ResourceHandleScope {
public:
    explicit ResourceHandleScope(HINSTANCE module) : saved_(AfxGetResourceHandle()) {
        AfxSetResourceHandle(module);
    }
    ~ResourceHandleScope() { AfxSetResourceHandle(saved_); }
    ResourceHandleScope(const ResourceHandleScope&) = delete;
    ResourceHandleScope& operator=(const ResourceHandleScope&) = delete;

private:
    HINSTANCE saved_;
};

}  // namespace

INT_PTR CHostDialog::DoModal() {
    // Templates containing a cell grid need its class registered before their controls are
    // created.
    CCellGrid::RegisterWindowClass();
    ResourceHandleScope resources(RefhostModule());
    return CDialog::DoModal();
}

}  // namespace refhost
