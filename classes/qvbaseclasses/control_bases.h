// The bases of the families of controls. They carry data for derived classes, and no behaviour.
#pragma once

#include "classes/qvbaseclasses/empty_base.h"
#include "classes/qvbaseclasses/qvbaseclass.h"

namespace classes {

class controlsbase : public qvbaseclass {
    PUBLISHED_CLASS
public:
    controlsbase() { qvclass = "qvbase.controlsbase"; }
};

using hstcontrolsbase = EmptyBase<"hstcontrolsbase", controlsbase>;
using qvcontrolsbase = EmptyBase<"qvcontrolsbase", controlsbase>;

class qvinviscontrolsbase : public qvcontrolsbase {
    PUBLISHED_CLASS
public:
    qvinviscontrolsbase() { visible = false; }
};

/// Its border is made of twelve shapes: four sides, and two pieces at each corner.
class qvvisctrlsbase : public qvcontrolsbase {
    PUBLISHED_CLASS
public:
    qvvisctrlsbase();

protected:
    void Resize() override;

private:
    std::vector<ui::Control*> border_pieces_;
};

using qvclickablecontrolsbase = EmptyBase<"qvclickablecontrolsbase", qvvisctrlsbase>;
using qvtextualcontrolsbase = EmptyBase<"qvtextualcontrolsbase", qvvisctrlsbase>;
using qvcompositcontrolsbase = EmptyBase<"qvcompositcontrolsbase", qvvisctrlsbase>;
using qvgroupcontrolsbase = EmptyBase<"qvgroupcontrolsbase", qvvisctrlsbase>;
using qvslidersbase = EmptyBase<"qvslidersbase", qvclickablecontrolsbase>;
using qvvtlistsbase = EmptyBase<"qvvtlistsbase", qvtextualcontrolsbase>;
using qvvlcombobase = EmptyBase<"qvvlcombobase", qvvtlistsbase>;
using qvvtlistbase = EmptyBase<"qvvtlistbase", qvvtlistsbase>;

} // namespace classes
