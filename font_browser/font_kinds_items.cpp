#include "font_browser/typorium.h"

#include "font_browser/list_filters.h"
#include "font_browser/similar_fonts_form.h"
#include "font_details/details_form.h"
#include "font_kinds/kind_corrections.h"
#include "font_kinds/kind_filter.h"
#include "font_kinds/kind_words.h"
#include "font_kinds/kinds_index.h"
#include "font_kinds/similar_fonts.h"
#include "toolkit/events.h"
#include "toolkit/message_box.h"
#include "toolkit/screen.h"
#include "toolkit/shell.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

// A family's kind where the measure is wrong: "Font Kind" in both context
// menus sets its class and spacing, kept in a file of the user's
// (font_kinds/kind_corrections.h), and the details window shows the kind.
// "Show Similar Fonts", in both menus and the details window, shows the
// families most like one in shape in a window of their own.

using font_kinds::FontClass;

namespace {

// The classes a user can set, in the menu's order, with their mnemonics;
// translated where the menu is made.
struct ClassItem {
    FontClass fontClass;
    const char *text;
};
constexpr ClassItem ClassItems[] = {
    {FontClass::Serif, QT_TRANSLATE_NOOP("Typorium", "&Serif")},
    {FontClass::SansSerif, QT_TRANSLATE_NOOP("Typorium", "Sa&ns Serif")},
    {FontClass::SlabSerif, QT_TRANSLATE_NOOP("Typorium", "S&lab Serif")},
    {FontClass::Script, QT_TRANSLATE_NOOP("Typorium", "Sc&ript")},
    {FontClass::Display, QT_TRANSLATE_NOOP("Typorium", "&Display")},
    {FontClass::Symbol, QT_TRANSLATE_NOOP("Typorium", "S&ymbol")},
};

} // namespace

void Typorium::setKindsIndex(font_kinds::KindsIndex *kinds)
{
    m_kinds = kinds;
    if (kinds)
        toolkit::on(kinds, &font_kinds::KindsIndex::Ready, this, "Kinds.Ready", &Typorium::Kinds_Ready);
    Kinds_Ready();
}

void Typorium::addKindCorrections()
{
    using toolkit::on;
    Corrections = new font_kinds::KindCorrections(font_kinds::KindCorrections::defaultPath(), this);
    Corrections->setObjectName(QStringLiteral("Corrections"));
    on(Corrections, &font_kinds::KindCorrections::Changed, this, "Corrections.Changed", &Typorium::Corrections_Changed);
    on(Corrections, &font_kinds::KindCorrections::NotKept, this, "Corrections.NotKept", &Typorium::Corrections_NotKept);
}

std::optional<font_kinds::FamilyKinds> Typorium::measuredKinds(const QString &family) const
{
    // None until the index is ready, and none without one.
    return m_kinds ? m_kinds->kindsOf(family) : std::nullopt;
}

void Typorium::addFontKindMenu(QMenu &menu, const QString &family)
{
    const std::optional<font_kinds::FamilyKinds> measured = measuredKinds(family);
    const font_kinds::KindCorrection correction = Corrections->correctionOf(family);

    QMenu *kind = menu.addMenu(tr("Font &Kind"));
    kind->setObjectName(QStringLiteral("FontKind"));
    kind->setEnabled(Corrections->isAvailable());
    // Said where the user looks, as the stars say theirs.
    if (!Corrections->isAvailable()) {
        QAction *why = menu.addAction(tr("Font kinds cannot be corrected: %1").arg(Corrections->problem()));
        why->setObjectName(QStringLiteral("KindCorrectionsUnavailable"));
        why->setEnabled(false);
    }
    auto *classes = new QActionGroup(kind);
    QAction *asMeasured = kind->addAction(tr("&As Measured"));
    asMeasured->setObjectName(QStringLiteral("AsMeasured"));
    asMeasured->setCheckable(true);
    asMeasured->setChecked(!correction.fontClass);
    asMeasured->setActionGroup(classes);
    toolkit::on(asMeasured, &QAction::triggered, this, "AsMeasured.Triggered",
                [this, family] { correctClass(family, std::nullopt); });
    kind->addSeparator();
    for (const ClassItem &item : ClassItems) {
        // The measured class is marked, so that a user sees what a
        // correction is a correction of.
        QString text = tr(item.text);
        //: A class of the Font Kind menu, marked as the one measured.
        if (measured && measured->fontClass == item.fontClass)
            text = tr("%1 (Measured)").arg(text);
        QAction *action = kind->addAction(text);
        action->setObjectName(QStringLiteral("Class:%1").arg(font_kinds::classWord(item.fontClass)));
        action->setCheckable(true);
        action->setChecked(correction.fontClass == item.fontClass);
        action->setActionGroup(classes);
        toolkit::on(action, &QAction::triggered, this, "FontKindClass.Triggered",
                    [this, family, fontClass = item.fontClass] { correctClass(family, fontClass); });
    }
    kind->addSeparator();
    QAction *monospace = kind->addAction(tr("&Monospace"));
    monospace->setObjectName(QStringLiteral("Monospace"));
    monospace->setCheckable(true);
    monospace->setChecked(correction.monospace.value_or(measured && measured->monospace));
    toolkit::on(monospace, &QAction::triggered, this, "Monospace.Triggered",
                [this, family](bool checked) { correctMonospace(family, checked); });
}

void Typorium::correctClass(const QString &family, std::optional<FontClass> fontClass)
{
    // A refusal has been said on stderr and is told (Corrections_NotKept).
    Corrections->setClass(family, fontClass);
}

void Typorium::correctMonospace(const QString &family, bool monospace)
{
    // Set back to what the measure says, the correction goes: the measure
    // stands again, as it would for a family never corrected.
    const std::optional<font_kinds::FamilyKinds> measured = measuredKinds(family);
    if (measured && measured->monospace == monospace)
        Corrections->setMonospace(family, std::nullopt);
    else
        Corrections->setMonospace(family, monospace);
}

void Typorium::Corrections_NotKept(const QString &family, const QString &why)
{
    toolkit::openWarning(this, QStringLiteral("KindNotSaved"), QStringLiteral("Typorium"),
                         tr("The kind of \"%1\" could not be saved.").arg(family), why);
}

void Typorium::Corrections_Changed()
{
    Kinds_Ready();
}

void Typorium::Kinds_Ready()
{
    // The kind filters count and narrow by the kinds as corrected.
    if (m_kinds && m_kinds->isReady()) {
        const QPointer<font_kinds::KindsIndex> kinds(m_kinds);
        const QPointer<font_kinds::KindCorrections> corrections(Corrections);
        Filters->setKinds([kinds, corrections](const QString &family) -> std::optional<font_kinds::FamilyKinds> {
            const std::optional<font_kinds::FamilyKinds> measured = kinds ? kinds->kindsOf(family) : std::nullopt;
            if (!measured || !corrections)
                return measured;
            return corrections->corrected(*measured, family);
        });
    }
    // Open details windows show the kind as it is now.
    for (DetailsForm *details : findChildren<DetailsForm *>(Qt::FindDirectChildrenOnly))
        details->setKind(kindWords(details->family()));
}

QString Typorium::kindWords(const QString &family) const
{
    const std::optional<font_kinds::FamilyKinds> measured = measuredKinds(family);
    const font_kinds::KindCorrection correction = Corrections->correctionOf(family);
    if (!measured && correction.isEmpty())
        return tr("Not measured yet");
    const font_kinds::FamilyKinds kinds =
        font_kinds::corrected(measured.value_or(font_kinds::FamilyKinds{}), correction);
    QStringList words;
    if (measured || correction.fontClass)
        words << (kinds.fontClass == FontClass::None ? tr("No class") : font_kinds::classWords(kinds.fontClass));
    //: A font's spacing, after its class in the details window: "Serif, monospaced".
    if (measured || correction.monospace)
        words << (kinds.monospace ? tr("monospaced") : tr("proportional"));
    const QString said = words.join(QStringLiteral(", "));
    //: A font's kind in the details window, where the user has corrected it: "Serif, monospaced (as you set it)".
    return correction.isEmpty() ? said : tr("%1 (as you set it)").arg(said);
}

void Typorium::addShowSimilarItem(QMenu &menu, const QString &family)
{
    QAction *item = menu.addAction(tr("Show Si&milar Fonts"));
    item->setObjectName(QStringLiteral("ShowSimilar"));
    toolkit::on(item, &QAction::triggered, &menu, "ShowSimilar.Triggered", [this, family] { showSimilar(family); });
}

QStringList Typorium::similarTo(const QString &family) const
{
    if (!m_kinds || !m_kinds->isReady())
        return {};
    // Every installed family, whatever the list's filters show: the spread
    // of each measure is theirs.
    QStringList families;
    const int count = toolkit::Screen::FontCount();
    families.reserve(count);
    for (int i = 0; i < count; ++i)
        families << toolkit::Screen::Fonts(i);
    return font_kinds::mostAlikeFamilies(
        families,
        [kinds = m_kinds.data()](const QString &name) {
            const std::optional<font_kinds::FamilyKinds> of = kinds->kindsOf(name);
            return of ? of->shape : font_kinds::Shape{};
        },
        family);
}

void Typorium::showSimilar(const QString &family)
{
    // One window a family, as for its details; asked again, it is made
    // anew with the sample of now.
    for (SimilarFontsForm *open : findChildren<SimilarFontsForm *>(Qt::FindDirectChildrenOnly)) {
        if (open->family() == family)
            open->close();
    }
    auto *similar = new SimilarFontsForm(family, similarTo(family), Labels(0).Caption(), Labels(0).font(), this);
    if (!m_kinds || !m_kinds->isReady())
        similar->setNone(tr("The fonts' shapes are still being measured; ask again in a moment."));
    toolkit::on(similar, &SimilarFontsForm::Picked, this, "SimilarFonts.Picked", &Typorium::SimilarFonts_Picked);
    toolkit::on(similar, &SimilarFontsForm::KeepInList, this, "SimilarFonts.KeepInList",
                [this](const QString &family, const QStringList &alike) { Filters->setOnlyLike(family, alike); });
    similar->Load();
    similar->show();
    similar->raise();
    similar->activateWindow();
}

void Typorium::SimilarFonts_Picked(const QString &family)
{
    // The list's filters may have left it out.
    for (int row = 0; row < FontList->ListCount(); ++row) {
        if (FontList->List(row) == family) {
            FontList->setListIndex(toolkit::wrap16(row));
            return;
        }
    }
    toolkit::Beep();
}
