#include "scenes/mission/Dinosaurs.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/DinoAI.h"
#include "game/mission/DinoAttack.h"
#include "game/mission/DinoFooting.h"
#include "game/mission/EnemySkinner.h"
#include "game/mission/MissionLayers.h"
#include "game/sounds/SoundPaths.h"
#include "game/world/DinoFlinch.h"
#include "game/world/DinoGait.h"
#include "game/world/DinoHide.h"
#include "scenes/models/DinoAnimatorController.h"
#include "scenes/models/DinosaurModel.h"

namespace rg {

namespace {

constexpr std::array<DinoKindStats, 3> kStats = {{
    {"Raptor", true, 10.0f, 100.0f, 3.2f, 1.8f, 1, 0.7f, 2.5f, 20.0f, 360.0f, 4.0f},
    {"Triceratops", false, 3.5f, 320.0f, 5.2f, 2.6f, 2, 1.3f, 3.6f, 8.0f, 120.0f, 0.0f},
    {"Rex", true, 7.0f, 1000.0f, 5.6f, 2.2f, 2, 1.4f, 4.6f, 10.0f, 180.0f, 0.0f},
}};

// The jaws reach this far past the dinosaur's target, which lies inside the train's damage volume.
constexpr float kBitePastTarget = 0.5f;

GameObject& buildModel(DinoKind kind, Transform* parent) {
    switch (kind) {
        case DinoKind::Triceratops:
            return buildTriceratops("Model", parent);
        case DinoKind::Rex:
            return buildRex("Model", parent);
        case DinoKind::Raptor:
            break;
    }
    return buildRaptor("Model", parent);
}

// The models build a root of their own; a template fills the root it is given, so the model's
// parts move up into it and its gait, hide and contact shadow are made again there. The emptied
// model object is never woken.
void buildModelInto(GameObject& root, DinoKind kind) {
    GameObject& model = buildModel(kind, &root.transform());
    model.setActive(false);
    const DinoGait* gait = model.getComponent<DinoGait>();
    const DinoGait::Shape shape = gait ? gait->shape() : DinoGait::Shape{};
    const ContactShadow* footprint = model.getComponent<ContactShadow>();
    const float footprintRadius = footprint ? footprint->radius() : ContactShadow().radius();
    while (model.childCount() > 0) model.child(0).transform().setParent(&root.transform(), false);
    DinoGait& moved = root.addComponent<DinoGait>();
    moved.setShape(shape);
    moved.setStrideRate(shape.walkStrideRate);
    root.addComponent<DinoHide>();
    root.addComponent<ContactShadow>(footprintRadius);
    destroy(model);
}

// A box round the part's own mesh, tagged "Dino": what shots strike (the head's counts double).
void addStrikeBox(GameObject* part) {
    const MeshRenderer* renderer = part ? part->getComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh()) return;
    const Bounds box = renderer->mesh()->bounds();
    part->setTag("Dino");
    part->addComponent<BoxCollider>(box.size(), box.centre());
}

// The jaws: boxes from the snout to just past the target, at the head's height, across its width.
void addJaws(GameObject& root, const DinoKindStats& stats, DinoAttack& attack) {
    GameObject* head = root.find("head");
    const MeshRenderer* renderer = head ? head->getComponent<MeshRenderer>() : nullptr;
    if (!head || !renderer || !renderer->mesh()) return;
    const Bounds shape = renderer->mesh()->bounds();
    const glm::vec3 at = head->transform().localPosition();
    const float snout = at.z + shape.max.z;
    const float reach = stats.attackDistance - DinoAttack::kApproach - snout + kBitePastTarget;
    for (int i = 0; i < stats.jaws; ++i) {
        GameObject& jaw =
            createGameObject(i == 0 ? "jaws" : "jaws " + std::to_string(i + 1), &root.transform());
        jaw.setTag("Dino");
        // A second jaw sits a little lower: a triceratops' horns and beak, a rex's two rows of teeth.
        jaw.transform().setLocalPosition(
            {0.0f, at.y + shape.centre().y - 0.3f * static_cast<float>(i), snout + reach * 0.5f});
        BoxCollider& box = jaw.addComponent<BoxCollider>(glm::vec3(shape.size().x, 0.5f, reach));
        box.setLayer(missionLayer::kBite);
        attack.jaws.emplace_back(box);
    }
}

std::string_view cryOf(DinoKind kind) {
    switch (kind) {
        case DinoKind::Triceratops:
            return soundpaths::kTriceratopsBellow;
        case DinoKind::Rex:
            return soundpaths::kRexRoar;
        case DinoKind::Raptor:
            break;
    }
    return soundpaths::kRaptorShriek;
}

void buildDinosaur(GameObject& root, DinoKind kind) {
    const DinoKindStats& stats = statsOf(kind);
    buildModelInto(root, kind);
    addDinoAnimator(root);
    addStrikeBox(root.find("Object06"));
    addStrikeBox(root.find("head"));
    root.addComponent<Rigidbody>();

    NavMeshAgent& agent = root.addComponent<NavMeshAgent>();
    agent.setRadius(stats.agentRadius);
    agent.setHeight(stats.agentHeight);
    agent.setAcceleration(stats.acceleration);
    agent.setAngularSpeed(stats.angularSpeed);

    DinoAI& ai = root.addComponent<DinoAI>();
    ai.movementType = stats.runs ? MovementType::Run : MovementType::walk;
    ai.RunSpeed = stats.runs ? stats.speed : ai.RunSpeed;
    ai.WalkSpeed = stats.runs ? ai.WalkSpeed : stats.speed;
    ai.Health = stats.health;
    ai.StopDistence = stats.attackDistance;
    ai.PackSpread = stats.packSpread;

    root.addComponent<AudioSource>();
    DinoAttack& attack = root.addComponent<DinoAttack>();
    attack.biteInterval = stats.biteInterval;
    attack.cry = AudioClip::load(cryOf(kind));
    attack.bite = AudioClip::load(soundpaths::kBite);
    addJaws(root, stats, attack);
    root.addComponent<DinoFooting>();
    root.addComponent<DinoFlinch>();
    root.addComponent<EnemySkinner>();
}

}  // namespace

const DinoKindStats& statsOf(DinoKind kind) {
    return kStats[static_cast<std::size_t>(kind)];
}

Prefab dinosaurPrefab(DinoKind kind) {
    return Prefab{std::string(statsOf(kind).name), [kind](GameObject& root) { buildDinosaur(root, kind); }};
}

}  // namespace rg
