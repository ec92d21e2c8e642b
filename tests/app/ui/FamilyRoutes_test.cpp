// Every route a parameter family's registration can send an action to has a
// handler in the started editor: a value change, a menu, a release and a
// right click of any control of a registered family (or of a group with a
// table of its own) reach the code its route names, and something is
// installed under that code. A route with nothing under it is a click that
// opens nothing and sends nothing, which no other test would notice.
#include "support/ShellFixture.h"

#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "effects/New_FXModule_Tables.h"
#include "master/New_MasterModule.h"
#include "multi/New_SetupModule.h"
#include "program/New_ProgramModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace family_routes {

using Kind = QvSVirPRGCont::HandlerKind;
using Registration = QvSVirPRGCont::Registration;

constexpr Kind Kinds[] = {Kind::ValueChanged, Kind::ShowMenu, Kind::MouseUp, Kind::RightClick};

std::string nameOf(Kind kind)
{
    switch (kind) {
    case Kind::ValueChanged: return "value change";
    case Kind::ShowMenu: return "menu";
    case Kind::MouseUp: return "release";
    case Kind::RightClick: return "right click";
    }
    return "?";
}

// The tables start-up builds. Each is indexed by parameter id, so the
// largest bounds the ids a route can meet, and their entries carry the
// groups that a family's own route sees.
std::vector<const std::vector<QvSVirPRGCont>*> startUpTables()
{
    std::vector<const std::vector<QvSVirPRGCont>*> tables = {
        &New_ProgramModule::QVSCOM, &New_ProgramModule::QVSLAY, &New_ProgramModule::QVSDW6,
        &New_MasterModule::MSTPAR,  &New_SetupModule::MLT_ZONE, &New_SetupModule::MLT_CNT,
        &New_SetupModule::MLT_SW,   &New_SetupModule::MLT_MFX,  &New_SetupModule::MLT_RIFF,
        &New_SetupModule::MLT_MEQ,  &New_SetupModule::MLT_COMM, &New_FXModule::QVSFXM,
        &New_FXModule::QVSFXF,
    };
    for (const auto& box : New_FXModule::QVSFXR)
        tables.push_back(&box);
    return tables;
}

// Ids as runs: "277", "0-276, 278-8191".
std::string runs(const std::vector<int>& ids)
{
    std::string text;
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        text += (text.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (j > i)
            text += "-" + std::to_string(ids[j]);
        i = j + 1;
    }
    return text;
}

class FamilyRoutes : public ShellFixture {};

TEST_F(FamilyRoutes, EveryRouteARegistrationCanProduceHasAHandlerInTheStartedEditor)
{
    startUp();
    const std::vector<Registration> registrations = QvSVirPRGCont::registrations();
    for (int family : {ParameterFamily::ProgramCommon, ParameterFamily::EffectsModulation, ParameterFamily::EffectBox,
                       ParameterFamily::OrganMode, ParameterFamily::Layer, ParameterFamily::Master,
                       ParameterFamily::Multi, ParameterFamily::VirtualParameter})
        EXPECT_NE(std::find(registrations.begin(), registrations.end(), Registration{family, std::nullopt}),
                  registrations.end())
            << "family " << family << " is not registered";

    // The groups each family's entries carry; a family's own route serves
    // those that have no table of their own, and group 0.
    std::map<int, std::set<int>> groupsOf;
    int idBound = 0;
    for (const std::vector<QvSVirPRGCont>* table : startUpTables()) {
        idBound = std::max(idBound, int(table->size()));
        for (const QvSVirPRGCont& entry : *table)
            groupsOf[entry.DomainType].insert(entry.Group);
    }
    ASSERT_GT(idBound, 5000) << "the multi tables reach id 5300";
    const auto ownTable = [&](int family, int group) {
        return std::find(registrations.begin(), registrations.end(), Registration{family, group})
               != registrations.end();
    };

    // Unhandled routes by family, group, kind and route, with their ids.
    std::map<std::tuple<int, int, Kind, int>, std::vector<int>> unhandled;
    std::set<std::pair<Kind, int>> reached;
    for (const Registration& registration : registrations) {
        std::set<int> groups;
        if (registration.group) {
            groups.insert(*registration.group);
        } else {
            groups.insert(0);
            for (int group : groupsOf[registration.family])
                if (!ownTable(registration.family, group))
                    groups.insert(group);
        }
        QvSVirPRGCont control;
        control.DomainType = registration.family;
        for (int group : groups)
            for (Kind kind : Kinds)
                for (int id = 0; id < idBound; ++id) {
                    control.Group = group;
                    control.xIndex = id;
                    QvSVirPRGCont::ParameterAction action;
                    action.id = id;
                    const std::optional<int> route = control.routeOf(kind, action);
                    if (!route)
                        continue;
                    reached.insert({kind, *route});
                    if (!QvSVirPRGCont::handled(kind, *route))
                        unhandled[{registration.family, group, kind, *route}].push_back(id);
                }
    }

    std::vector<std::string> missing;
    for (const auto& [where, ids] : unhandled) {
        const auto& [family, group, kind, route] = where;
        missing.push_back("family " + std::to_string(family) + " group " + std::to_string(group) + ": the "
                          + nameOf(kind) + " of ids " + runs(ids) + " goes to " + std::to_string(route)
                          + ", which has no handler");
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    // The routes apart from the families' own codes are reached too.
    for (const auto& apart : {std::pair{Kind::ShowMenu, ParameterFamily::InsertChainGroup},
                              std::pair{Kind::ShowMenu, ParameterFamily::ZoneProgramGroup},
                              std::pair{Kind::ValueChanged, ParameterFamily::AlgorithmModulationGroup},
                              std::pair{Kind::ValueChanged, ParameterFamily::ArpeggiatorGroup},
                              std::pair{Kind::ShowMenu, ParameterFamily::ExtraGroup}})
        EXPECT_TRUE(reached.contains(apart)) << nameOf(apart.first) << " to " << apart.second;
}

} // namespace family_routes
