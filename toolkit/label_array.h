#pragma once

#include "toolkit/label.h"

#include <QObject>

#include <functional>
#include <vector>

namespace toolkit {

// A control array of labels. Element 0 is made at design time; element i
// is loaded at run time as a hidden copy of element 0's settings and named
// "Name(i)". Click, ContextMenu and DragStart report the element's index.
class LabelArray : public QObject {
    Q_OBJECT
public:
    // Makes an element of the kind of element 0, named `name`, in `parent`
    // (element 0's); Load then copies element 0's settings into it.
    using Factory = std::function<Label *(const QString &name, QWidget *parent)>;
    // Without a factory, an element is a Label at element 0's scale.
    LabelArray(const QString &name, Label *first, Factory make = {});

    // Loading an element that exists already is refused.
    void Load(int index);
    // An element that is not loaded is refused.
    Label &operator()(int index) const;
    bool isLoaded(int index) const;

signals:
    void Click(int index);
    void ContextMenu(int index, QPoint at);
    void DragStart(int index);

private:
    void adopt(int index, Label *element);

    QString m_name;
    Factory m_make;
    std::vector<Label *> m_elements;
};

} // namespace toolkit
