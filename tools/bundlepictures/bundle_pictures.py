"""Sample pictures drawn through korvane-scene's renderer into a bundle group.

Each picture is a small canvas scene rendered into
content/sample/bundles/<group>/<name in lower case>.png and listed in
content/sample/bundles/plan.json as its own bundle, "<group>/" and the name in
lower case, holding the texture under its name. The group's bundles take the
place of the group's earlier ones in the plan (at the end for a new group).
The plan is written beside itself and renamed over it, so a failed run leaves
no half file.
"""

import json
import os
import subprocess
import tempfile


def rect(anchor_min, anchor_max, size=(0, 0), position=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                "sizeDelta": list(size), "anchoredPosition": list(position)}}


def part(name, transform, colour, text=None, font=0):
    components = [transform]
    if text is None:
        components.append({"type": "Image", "fields": {"color": colour}})
    else:
        components.append({"type": "Text", "fields": {"text": text, "fontSize": font, "fontStyle": 1,
                                                      "alignment": 4, "color": colour}})
    return {"name": name, "components": components}


def canvas(children):
    return {"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
                         "children": children}]}


def draw_into_plan(tool, root, group, pictures):
    """pictures: (name, scene function, width, height) each."""
    sample = os.path.join(root, "content", "sample")
    plan_path = os.path.join(sample, "bundles", "plan.json")
    with open(plan_path, encoding="utf-8") as f:
        plan = json.load(f)
    folder = os.path.join(sample, "bundles", group)
    os.makedirs(folder, exist_ok=True)
    drawn = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, scene, width, height in pictures:
            scene_file = os.path.join(scratch, "picture.scene.json")
            with open(scene_file, "w", encoding="utf-8") as f:
                json.dump(scene(), f)
            out = os.path.join(folder, name.lower() + ".png")
            subprocess.run([tool, "render", scene_file, "--size", f"{width}x{height}", "--out", out], check=True)
            drawn.append({"name": group + "/" + name.lower(),
                          "assets": [{"name": name, "type": "Texture2D", "file": group + "/" + name.lower() + ".png"}]})
    ours = [i for i, b in enumerate(plan["bundles"]) if b["name"].startswith(group + "/")]
    at = ours[0] if ours else len(plan["bundles"])
    others = [b for b in plan["bundles"] if not b["name"].startswith(group + "/")]
    at -= sum(1 for i in ours if i < at)
    plan["bundles"] = others[:at] + drawn + others[at:]
    tmp = plan_path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(plan, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(tmp, plan_path)
    print(f"{len(drawn)} pictures in {folder}")
