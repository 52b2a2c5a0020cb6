// Skeleton: the named joints of a jointed figure, each after its parent, so that clips and rigs
// address joints by a stable index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton {
public:
    /// Appends a joint under `parent` (-1 for the root); returns its index.
    int AddJoint(std::string name, int parent = -1) {
        joints_.push_back({std::move(name), parent});
        return static_cast<int>(joints_.size()) - 1;
    }
    /// The index of the joint of this name, or -1.
    int IndexOf(std::string_view name) const {
        for (size_t i = 0; i < joints_.size(); ++i)
            if (joints_[i].name == name) return static_cast<int>(i);
        return -1;
    }
    int jointCount() const { return static_cast<int>(joints_.size()); }
    const std::string& name(int joint) const { return joints_.at(static_cast<size_t>(joint)).name; }
    int parent(int joint) const { return joints_.at(static_cast<size_t>(joint)).parent; }

private:
    struct Joint {
        std::string name;
        int parent;
    };
    std::vector<Joint> joints_;
};

}  // namespace engine
