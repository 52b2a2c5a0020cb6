/*
 * Checks that a renderer's single-material accessors work on the first entry of its material list,
 * and what they do when that list is empty.
 */
#include "platform/render/Renderer.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

class RendererTest : public HeadlessTest {};

TEST_F(RendererTest, TheFirstMaterialIsTheOneSwappedAndReadBack) {
    Renderer* r = GameObject::Create("pane")->AddComponent<Renderer>();
    // A new renderer already holds one material, so this one lands at index 1.
    r->materials.push_back({"rim", Color::black()});
    r->set_material({"tipColor", Color::green()});
    EXPECT_EQ("tipColor", r->material().name);
    ASSERT_EQ(2u, r->materials.size());
    EXPECT_EQ("rim", r->materials[1].name) << "the others are kept";
}

TEST_F(RendererTest, ARendererWithNoMaterialsStillHasOneToReadAndSet) {
    Renderer* r = GameObject::Create("pane")->AddComponent<Renderer>();
    r->materials.clear();
    const Renderer& view = *r;
    EXPECT_EQ("Default", view.material().name);
    EXPECT_TRUE(r->materials.empty()) << "reading through a const renderer changes nothing";
    // Unlike the const read above, the non-const accessor adds a material to the empty list and
    // returns a reference to it, so the colour set here is kept.
    r->material().color = Color::red();
    ASSERT_EQ(1u, r->materials.size());
    EXPECT_EQ(Color::red(), r->materials[0].color);
}
