/*
 * Keeps labels in a vector whose position is the control array index, with null marking an index
 * not loaded. The constructor and Load both pass their label to adopt, which stores it and relays
 * its signals with the index added. Element 0 must outlive every Load, which reads its settings
 * afresh.
 */
#include "toolkit/label_array.h"

#include "toolkit/failure.h"

namespace toolkit {

LabelArray::LabelArray(const QString &name, Label *first, Factory make)
    : m_name(name)
    , m_make(std::move(make))
{
    first->setObjectName(QStringLiteral("%1(0)").arg(name));
    adopt(0, first);
}

bool LabelArray::isLoaded(int index) const
{
    return index >= 0 && index < static_cast<int>(m_elements.size()) && m_elements[index];
}

Label &LabelArray::operator()(int index) const
{
    if (!isLoaded(index))
        refuse(QStringLiteral("%1(%2): control array element does not exist").arg(m_name).arg(index));
    return *m_elements[index];
}

void LabelArray::Load(int index)
{
    if (index < 0)
        refuse(QStringLiteral("%1(%2): invalid index").arg(m_name).arg(index));
    if (isLoaded(index))
        refuse(QStringLiteral("%1(%2): object already loaded").arg(m_name).arg(index));
    const Label &first = *m_elements[0];
    const QString name = QStringLiteral("%1(%2)").arg(m_name).arg(index);
    Label *element = m_make ? m_make(name, first.parentWidget()) : new Label(name, first.parentWidget(), first.scale());
    // An element that the factory made with a describer or a drawer keeps
    // its own.
    if (first.describer() && !element->describer())
        element->setDescriber(first.describer());
    // Set before the font and caption, so that a hidden element can put off measuring until its
    // extent is needed.
    element->setFitsWhenNeeded(first.FitsWhenNeeded());
    if (!element->captionDrawer())
        element->setCaptionDrawer(first.captionDrawer());
    // An explicit hide keeps the element hidden when its parent is shown later.
    element->hide();
    element->setFont(first.font());
    element->setAlignment(first.alignment());
    element->setBackColor(first.BackColor());
    element->setBackStyle(first.BackStyle());
    element->setCaption(first.Caption());
    // Comes after font, drawer and caption, so a plain Label, which starts with AutoSize off, is
    // not fitted for each of them.
    element->setAutoSize(first.AutoSize());
    element->setDragEnabled(first.DragEnabled());
    if (!first.describer())
        element->setAccessibleDescription(first.accessibleDescription());
    adopt(index, element);
}

void LabelArray::adopt(int index, Label *element)
{
    // Indexes may leave gaps: loading 5 after only 0 grows the vector to six, with 1 to 4 null and
    // still loadable.
    if (index >= static_cast<int>(m_elements.size()))
        m_elements.resize(index + 1, nullptr);
    m_elements[index] = element;
    connect(element, &Label::Click, this, [this, index] { emit Click(index); });
    connect(element, &Label::ContextMenu, this, [this, index](QPoint at) { emit ContextMenu(index, at); });
    connect(element, &Label::DragStart, this, [this, index] { emit DragStart(index); });
}

} // namespace toolkit
