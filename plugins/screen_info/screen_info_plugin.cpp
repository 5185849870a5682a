#include "quorvel_screen_info_plugin.h"

// Registered with the engine so that the application could ask about screens;
// the program asks nothing, so the plugin serves no channel.
void QuorvelScreenInfoPluginRegister(QuorvelPluginRegistrarRef /*registrar*/)
{
}
