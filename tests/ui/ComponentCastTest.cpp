// ComponentCast answers as dynamic_cast does, whichever types were asked about before.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace engine;

class ComponentCastTest : public testing_support::UITest {};

TEST_F(ComponentCastTest, EachComponentIsAGraphicExactlyWhenDynamicCastSaysSo) {
    GameObject* canvas = MakeCanvas();
    GameObject* element = &MakeElement("element", canvas, testing_support::Stretched())->gameObject();
    std::vector<Component*> components = {element->AddComponent<Image>(), element->GetComponent<RectTransform>(),
                                          element->AddComponent<Text>(), element->AddComponent<Button>(),
                                          canvas->GetComponent<Canvas>()};
    // Twice round, in turn: a remembered answer for one type is never given for another.
    for (int round = 0; round < 2; ++round)
        for (Component* c : components) {
            EXPECT_EQ(dynamic_cast<Graphic*>(c), ComponentCast<Graphic>(c)) << typeid(*c).name() << ", round " << round;
            EXPECT_EQ(dynamic_cast<Button*>(c), ComponentCast<Button>(c)) << typeid(*c).name() << ", round " << round;
        }
}
