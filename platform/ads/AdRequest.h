// Ads::AdRequest: the targeting options of a load; the default request has none.
#pragma once

namespace engine::Ads {

struct AdRequest {};

}  // namespace engine::Ads
