#pragma once
// Materials among the shipped resources: "<path>.material.json" holds one
// material in the form of Material::FromJson; its name is the file's when the
// data names none. Resources::Load<Material>(path) reads it once per world.

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace korv::engine {

// Reads a material asset's bytes; throws InvalidDataException naming the file
// and the fault for bytes that are not JSON or not a material.
std::unique_ptr<Material> ReadMaterialAsset(const std::string& bytes, const std::string& file,
                                            const std::string& defaultName);

// Registers the resource loader of materials (once).
void RegisterMaterialAssets();

}  // namespace korv::engine
