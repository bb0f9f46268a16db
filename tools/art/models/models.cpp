/*
 * Builds the stock models one after another and writes each to its own .glb file in the given
 * folder. An exception from WriteModel ends the run there: files already written stay, and the
 * later models are not built.
 */
#include "tools/art/models/models.h"

#include "tools/art/models/characters/characters.h"
#include "tools/art/models/city/city_kit.h"
#include "tools/art/models/vehicles/vehicles.h"

namespace art {

void WriteModels(const std::filesystem::path& folder) {
    const auto write = [&](const std::string& name, const Model& model) {
        WriteModel(model, folder / (name + ".glb"));
    };
    write("player", Player());
    write("zib", Zib());
    write("oskel", Oskel());
    write("gorble", Gorble());
    write("car", Saloon());
    write("taxi", Taxi());
    write("van", Van());
    write("hatchback", Hatchback());
    write("helicopter", Helicopter());
    write("ground", {GroundPieces()});
    write("buildings", {Buildings()});
    write("landmarks", {Landmarks()});
    write("furniture", {Furniture()});
    write("playthings", {Playthings()});
    write("scenery", {Scenery()});
}

}
