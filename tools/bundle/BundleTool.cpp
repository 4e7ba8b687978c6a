/*
 * Packs the bundles of a plan into zip archives with a manifest, and reads such files back to list
 * or verify them. BuildPlan has BuildBundle turn each planned index and its files into archive
 * bytes, then records name, variant, content hash and dependencies in a manifest that itself
 * becomes a bundle named after the platform. VerifyFolder goes the other way: it opens that
 * manifest bundle first and holds the folder's files against its entries. Both sides hash the
 * whole finished archive, so the two must change together.
 */
#include "tools/bundle/BundleTool.h"

#include <filesystem>

#include "core/Exceptions.h"
#include "core/ZipArchive.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleCache.h"

namespace korv::bundletool {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::AssetBundleManifest;
using engine::BundleIndex;
using engine::Hash128;

namespace {

Bytes ReadFile(const std::string& path) {
    FileInputStream input(path);
    return input.ReadToEnd();
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    // A bundle name may hold folders ("cards/hero").
    fs::create_directories(fs::path(path).parent_path());
    AtomicFileOutputStream output(path);
    output.Write(bytes);
    output.Close();
}

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

Bytes BuildBundle(const BundleIndex& index, const std::string& planFolder,
                  const std::vector<std::pair<std::string, Bytes>>& extraFiles) {
    std::vector<std::pair<std::string, Bytes>> entries;
    entries.emplace_back(engine::kBundleIndexEntry, TextBytes(index.ToJson().dump(2) + "\n"));
    // Each file once (assets and scenes may share one); given files before the plan's folder.
    auto add = [&](const std::string& file) {
        for (const auto& e : entries)
            if (e.first == file) return;
        // Generated content such as "manifest.json" is found here and so needs no file on disk.
        for (const auto& [name, bytes] : extraFiles)
            if (name == file) {
                entries.emplace_back(name, bytes);
                return;
            }
        entries.emplace_back(file, ReadFile((fs::path(planFolder) / file).string()));
    };
    // Assets go in before scenes, each in index order. The content hash covers the archive's
    // bytes, so another order here would give the same content another hash.
    for (const auto& asset : index.assets) add(asset.file);
    for (const auto& scene : index.scenes) add(scene.file);
    return WriteZipArchive(entries);
}

void BuildPlan(const std::string& planFile, const std::string& outFolder, const std::string& platform,
               const std::optional<SizeTable>& sizeTable) {
    Bytes planBytes = ReadFile(planFile);
    BundlePlan plan = BundlePlan::Parse(std::string(planBytes.begin(), planBytes.end()), planFile);
    // The manifest bundle is written to outFolder under the platform name, so a planned bundle of
    // the same name would be overwritten by it.
    if (!engine::Caching::IsPlainBundleName(platform) || plan.Find(platform))
        throw ArgumentException("The platform name \"" + platform + "\" cannot name the manifest bundle");
    if (sizeTable && !plan.Find(sizeTable->bundle))
        throw ArgumentException("The size table's bundle \"" + sizeTable->bundle + "\" is not in the plan");
    std::string planFolder = fs::path(planFile).parent_path().string();
    fs::create_directories(outFolder);

    engine::ManifestData manifest;
    std::vector<Bytes> built(plan.bundles.size());
    std::string sizes;
    // First pass: builds every bundle but the one that carries the size table and notes its
    // archive size, one line each, such as "cards/hero=1200" for an archive of 1200 bytes. The
    // carrier is left out because its own size depends on the table inside it.
    for (size_t i = 0; i < plan.bundles.size(); ++i) {
        if (sizeTable && plan.bundles[i].FileName() == sizeTable->bundle) continue;
        built[i] = BuildBundle(plan.bundles[i].index, planFolder);
        sizes += plan.bundles[i].FileName() + "=" + std::to_string(built[i].size()) + "\n";
    }
    // Second pass: by now the table is complete, so its carrier can be built wherever it stands in
    // the plan. The manifest entries follow the plan's order.
    for (size_t i = 0; i < plan.bundles.size(); ++i) {
        const PlannedBundle& bundle = plan.bundles[i];
        if (sizeTable && bundle.FileName() == sizeTable->bundle) {
            // Works on a copy of the index, so the plan keeps the bundle as it was read and the
            // table's asset exists only in the built archive.
            BundleIndex index = bundle.index;
            std::string file = sizeTable->asset + ".txt";
            index.assets.push_back({sizeTable->asset, "TextAsset", file});
            built[i] = BuildBundle(index, planFolder, {{file, TextBytes(sizes)}});
        }
        WriteFile((fs::path(outFolder) / bundle.FileName()).string(), built[i]);
        // The hash is taken from the very bytes just written, which is what VerifyFolder computes
        // again from the file.
        manifest.bundles.push_back({bundle.FileName(), bundle.index.variant, Hash128::OfContent(built[i]),
                                    bundle.dependencies, plan.AllDependencies(bundle.FileName())});
    }
    BundleIndex manifestIndex;
    manifestIndex.name = platform;
    manifestIndex.assets.push_back({engine::kManifestAssetName, engine::kManifestAssetName, "manifest.json"});
    Bytes manifestBundle = BuildBundle(manifestIndex, planFolder, {{"manifest.json", TextBytes(manifest.ToJson().dump(2) + "\n")}});
    // Written last, so a failure while building or writing a content bundle leaves no new manifest
    // that lists it.
    WriteFile((fs::path(outFolder) / platform).string(), manifestBundle);
}

void ListBundle(const std::string& file, std::ostream& out) {
    auto bundle = AssetBundle::LoadFromFile(file);
    const BundleIndex& index = bundle->index();
    out << "bundle " << index.name << (index.variant.empty() ? "" : " variant " + index.variant) << "\n";
    // Reads the file again to hash it whole, which makes this line comparable with the hash a
    // manifest lists for the bundle.
    out << "hash " << Hash128::OfContent(ReadFile(file)).ToString() << "\n";
    for (const auto& asset : index.assets) out << "asset " << asset.type << " " << asset.name << " (" << asset.file << ")\n";
    for (const auto& scene : index.scenes) out << "scene " << scene.name << " (" << scene.file << ")\n";
    // An ordinary bundle gives no manifest here, and the listing ends with its assets and scenes.
    if (auto* manifest = bundle->LoadAsset<AssetBundleManifest>(engine::kManifestAssetName))
        for (const auto& entry : manifest->data().bundles) {
            out << "manifest " << entry.name << " " << entry.hash.ToString();
            for (const auto& d : entry.allDependencies) out << " " << d;
            out << "\n";
        }
}

bool VerifyFolder(const std::string& folder, const std::string& platform, std::ostream& out) {
    // Declared outside the try block so that the bundle stays loaded while its manifest is used in
    // the loop below.
    std::unique_ptr<AssetBundle> manifestBundle;
    try {
        manifestBundle = AssetBundle::LoadFromFile((fs::path(folder) / platform).string());
    } catch (const std::exception& e) {
        out << platform << ": " << e.what() << "\n";
        return false;
    }
    auto* manifest = manifestBundle->LoadAsset<AssetBundleManifest>(engine::kManifestAssetName);
    if (!manifest) {
        out << platform << ": no readable asset " << engine::kManifestAssetName << "\n";
        return false;
    }
    bool ok = true;
    for (const auto& entry : manifest->data().bundles) {
        // Reports a fault under the entry's name and clears the result, but does not leave the
        // loop. The callers go on to the next entry, so one run covers the whole manifest.
        auto fail = [&](const std::string& why) {
            out << entry.name << ": " << why << "\n";
            ok = false;
        };
        // Checked before the name is joined to the folder, so only a plain name becomes a path to
        // read.
        if (!engine::Caching::IsPlainBundleName(entry.name)) {
            fail("not a plain bundle name");
            continue;
        }
        std::string path = (fs::path(folder) / entry.name).string();
        Bytes bytes;
        try {
            bytes = ReadFile(path);
        } catch (const std::exception& e) {
            fail(e.what());
            continue;
        }
        // Must come before the load below, which moves the bytes away.
        Hash128 got = Hash128::OfContent(bytes);
        if (got != entry.hash) {
            fail("content hash mismatch: expected " + entry.hash.ToString() + ", got " + got.ToString());
            continue;
        }
        try {
            auto bundle = AssetBundle::LoadFromMemory(std::move(bytes));
            // A matching hash only proves that the file is the one the manifest was made for. This
            // also holds the name and variant inside the archive against the entry that led to it.
            if (engine::BundleFileName(bundle->name(), bundle->variant()) != entry.name)
                fail("its index names it " + engine::BundleFileName(bundle->name(), bundle->variant()));
            else if (bundle->variant() != entry.variant)
                fail("its variant is \"" + bundle->variant() + "\", the manifest says \"" + entry.variant + "\"");
        } catch (const std::exception& e) {
            fail(e.what());
            continue;
        }
        if (ok) out << entry.name << ": ok\n";
    }
    return ok;
}

}  // namespace korv::bundletool
