#pragma once

// The one list of the parameter families: start-up registers every family
// with the parameter engine through it before it builds any table, and so do
// the tests that set up parameter controls of their own.
namespace ParameterFamilies {

// Registers what each family registers from its own folder: its value side,
// its face and its routes.
void InstallAll();

} // namespace ParameterFamilies
