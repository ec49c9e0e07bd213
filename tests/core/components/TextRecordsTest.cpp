/*
 * Checks how the two label records show and hide: the interface label through its canvas group's
 * alpha, the world label through its object's active flag.
 */
#include <gtest/gtest.h>

#include "core/components/TextRecords.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;

TEST(TextRecordsTest, AnInterfaceLabelShowsThroughItsCanvasGroup) {
    engine::Runtime::Reset();
    auto* obj = engine::GameObject::Create("label", std::make_unique<engine::RectTransform>());
    auto* text = obj->AddComponent<engine::Text>();
    auto* group = obj->AddComponent<engine::CanvasGroup>();
    // A start value other than 1 proves that the constructor sets the alpha.
    group->SetAlpha(0.3f);
    UITextComponent label(obj);
    EXPECT_EQ(label.Value, text);
    EXPECT_EQ(label.Rect.Get(), obj->transform());
    EXPECT_EQ(group->alpha(), 1.0f); // starts fully shown
    label.Show(false);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(obj->activeSelf());
    // The object's group stands at alpha 0 here, so a stray write through this record would show
    // up as 1.
    UITextComponent bare(text, label.Rect.Get()); // no group: showing changes nothing
    bare.Show(true);
    EXPECT_EQ(group->alpha(), 0.0f);
    engine::Runtime::Reset();
}

TEST(TextRecordsTest, AWorldLabelShowsThroughItsObject) {
    engine::Runtime::Reset();
    auto* obj = engine::GameObject::Create("mesh");
    auto* mesh = obj->AddComponent<engine::TextMesh>();
    TextMeshComponent label(obj);
    EXPECT_EQ(label.Value, mesh);
    label.Show(false);
    EXPECT_FALSE(obj->activeSelf());
    label.Show(true);
    EXPECT_TRUE(obj->activeSelf());
    engine::Runtime::Reset();
}
