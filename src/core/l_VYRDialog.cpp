/*
 * Runs the life of a letter from constructor to destructor and keeps the pointers between letters
 * valid. livingLetters records who follows whom: the constructor and setFather add links, and the
 * destructor clears the pointers that followers still hold. Destroy takes down the children,
 * queues the letter with the application if it is really to go, and unbuilds it. The destructor
 * then cuts off the envelope and has the queued widgets destroyed.
 */
#include "core/l_VYRDialog.h"

#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/WidgetToDestroy.h"
#include "layout/l_VYRDlgLayoutManager.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

using Followers = std::unordered_set<l_VYRDialog*>;

/// Every living letter, with the letters that may point to it as their father or original father: null for a letter
/// that none has followed yet, which is most. Never destroyed, because letters may die during exit.
auto& livingLetters()
{
    static auto& letters = *new std::unordered_map<const l_VYRDialog*, std::unique_ptr<Followers>>;
    return letters;
}

// The father must be registered already, since at() throws for an unknown key.
void follow(const l_VYRDialog* father, l_VYRDialog* follower)
{
    if (!father)
        return;
    std::unique_ptr<Followers>& followers = livingLetters().at(father);
    if (!followers)
        followers = std::make_unique<Followers>();
    followers->insert(follower);
}

// The father may be gone: its address serves only as a key and is never dereferenced.
void stopFollowing(const l_VYRDialog* father, l_VYRDialog* follower)
{
    if (const auto found = livingLetters().find(father); found != livingLetters().end() && found->second)
        found->second->erase(follower);
}

// "main_window1" passes; "main window" and the empty name do not.
bool isValidName(const std::string& name)
{
    constexpr auto allowed = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
    return !name.empty() && name.find_first_not_of(allowed) == std::string::npos;
}

// The first match wins: a style with both VYRDlgEnable and VYRDlgDisable counts as enabled, as
// does one with no sensitivity at all.
unsigned long sensitivityOf(unsigned long style)
{
    for (const unsigned long sensitivity : {VYRDlgEnable, VYRDlgDisable, VYRDlgUndefined})
        if (style & sensitivity)
            return sensitivity;
    return VYRDlgEnable;
}

// One visibility and one sensitivity come out, whatever went in. Of the other bits, only the two
// options named below survive.
std::uint32_t normalisedStyle(unsigned long style)
{
    const unsigned long visibility = (style & VYRDlgVisibilityMask) == VYRDlgHide ? VYRDlgHide : VYRDlgShow;
    return visibility | sensitivityOf(style) | (style & (VYRDlgPowerInputLink | VYRDlgNoCatalogResources));
}

} // namespace

// Only the presence of the variable counts, so even the value "0" turns this on.
bool l_VYRDialog::sToolBarViewEnhancement = VYRGetEnv("VYRDLGTOOLBARVIEWENHANCEMENT") != nullptr;
int l_VYRDialog::m_dwCharacterWidth = 0;
int l_VYRDialog::m_dwCharacterHeight = 0;
int l_VYRDialog::m_dwEditorCharacterWidth = 0;
int l_VYRDialog::m_dwEditorCharacterHeight = 0;

l_VYRDialog::l_VYRDialog(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : father(father), originalFather(father), name(name), style(normalisedStyle(style)), title(name), envelope(envelope)
{
    // The name is checked first: the stage is read from the environment each time.
    if (!isValidName(name.str()) && VYRDevelopmentStage()) {
        std::fprintf(stderr, "Dialog object name is invalid >%s<\n", name.str().c_str());
        std::fflush(stderr);
    }
    if (hasStyle(VYRDlgDisable))
        markDirty(Dirty::Sensitivity);
    // Registration comes before addChild, so the father receives a child that already counts as
    // living.
    joinLivingLetters();
    if (father)
        father->addChild(this);
}

l_VYRDialog::~l_VYRDialog()
{
    // Only the base is left of this object, so no callback may reach it any more.
    dying = destroyed = true;
    bindings.clear();

    // The member is cleared first, so a call back from LogicalDeath finds no envelope here.
    // Release comes last because it may free the orphan.
    if (VYRDialog* orphan = std::exchange(envelope, nullptr)) {
        orphan->LogicalDeath();
        orphan->ResetLetterObject();
        orphan->Release();
    }
    if (LongHelpOwner == this)
        LongHelpOwner = nullptr;
    // The letter leaves the registry before widgets are destroyed, so a destroy callback that asks
    // isLiving is told that it is gone.
    leaveLivingLetters();
    destroyQueuedWidgets();
}

void l_VYRDialog::joinLivingLetters()
{
    livingLetters().try_emplace(this);
    follow(originalFather, this);
}

void l_VYRDialog::leaveLivingLetters()
{
    stopFollowing(father, this);
    stopFollowing(originalFather, this);
    // Extracting the entry first keeps the set under the loop out of reach of follow and
    // stopFollowing.
    const auto node = livingLetters().extract(this);
    if (!node || !node.mapped())
        return;
    for (l_VYRDialog* follower : *node.mapped()) {
        if (!isLiving(follower))
            continue;
        // The two links are checked apart: a child of A that was moved to B still has A as its
        // original father, and only that pointer is cleared when A dies.
        if (follower->father == this)
            follower->father = nullptr;
        if (follower->originalFather == this)
            follower->originalFather = nullptr;
    }
}

void l_VYRDialog::setFather(l_VYRDialog* newFather)
{
    // The original father must keep its follower, because originalFather still points to it. A
    // child of A that moves to B and then to C leaves the followers of B, not those of A.
    if (father != originalFather)
        stopFollowing(father, this);
    father = newFather;
    follow(father, this);
}

bool l_VYRDialog::isLiving(const l_VYRDialog* letter)
{
    return livingLetters().contains(letter);
}

l_VYRDialog* l_VYRDialog::fromWidget(Widget source)
{
    auto* letter = dynamic_cast<l_VYRDialog*>(l_VYRDlgWidgetExpose::fromWidget(source));
    // Null is never registered, so a failed cast also ends in null.
    return isLiving(letter) ? letter : nullptr;
}

const char* l_VYRDialog::IsA() const
{
    return envelope ? envelope->IsA() : nullptr;
}

Display* l_VYRDialog::GetApplicationDisplay()
{
    return theApplication() ? theApplication()->GetDisplay() : nullptr;
}

Widget l_VYRDialog::GetApplicationWidget()
{
    return theApplication() ? theApplication()->GetWidget() : nullptr;
}

XtAppContext l_VYRDialog::GetApplicationContext()
{
    return theApplication() ? theApplication()->GetContext() : nullptr;
}

// A call with really at 0 only unbuilds, and a later one may still remove the letter for good.
// Once destroyed is set, further calls return early.
void l_VYRDialog::Destroy(unsigned char really)
{
    if (!theApplication())
        return;
    dying = true;
    if (destroyed)
        return;
    // The letter is queued for deletion first, and unbuilding moves the focus, whose callbacks may run an idle step.
    const KeepAlive keep(*this);

    BulleDestroy();
    forEachChild([really](l_VYRDialog& child) { child.Destroy(really); });
    if (father && father->layoutManager)
        father->layoutManager->disconnect(this);
    if (really) {
        // The original father lets go before the letter is unbuilt; a different current father
        // does so only afterwards.
        if (originalFather)
            originalFather->removeChild(this);
        theApplication()->AddDestroyObject(this);
    }

    UnBuild();
    dlgList -= this;
    if (l_VYRDialog* window = GetWindowFather())
        window->forgetFocusChild(this);
    if (really) {
        if (father && father != originalFather)
            father->removeChild(this);
        // KeepAlive's destructor reads this flag when the function ends, and then asks for another
        // update.
        destroyed = true;
    }
    if (l_VYRDialog* document = GetDocumentWindow(); document && isAnyOf(Kind::Editor, Kind::Spinner))
        document->forgetPowerInputField(this);
}

void l_VYRDialog::RequestDelayedDestruction()
{
    // The environment is read at the first call only, so a later change has no effect.
    static const bool zombifying = !VYRGetEnv("VYRDlgNoZombifying");
    // Without an application, or for a letter of Kind::File, the request is dropped.
    if (zombifying && theApplication() && !IsAKindOf(Kind::File))
        theApplication()->AddObjectToBeZombified(this);
}

l_VYRDialog::KeepAlive::~KeepAlive()
{
    // An idle step that ran meanwhile had to leave the letter in its queue.
    if (--letter.notifyDepth == 0 && letter.destroyed)
        registerDifferUpdate();
}
