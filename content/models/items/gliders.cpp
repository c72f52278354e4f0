#include "recipes.h"

namespace items {

std::vector<ItemRecipe> GliderRecipes() {
    return {};
}

} // namespace items
