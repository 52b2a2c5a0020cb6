// UseAdPolicy: sets the simulated ad network's policy from a policy string, failing the test on a typo.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ads/AdPolicy.h"
#include "platform/ads/MobileAds.h"

inline void UseAdPolicy(const std::string& text) {
    std::string error;
    auto policy = engine::Ads::ParseAdPolicy(text, engine::Ads::AdPolicy{}, error);
    ASSERT_TRUE(policy) << error;
    engine::Ads::MobileAds::SetPolicy(*policy);
}
