/*
 * Passes each request, with its page kind and unchanged text, to the platform bridge in charge at
 * that moment.
 */
#include "ZrLib/ZrCC/System/ZrCCOpenAppStore.h"

#include "ZrLib/ZrCC/System/ZrCCPlatformBridge.h"

void ZrCCOpenAppStore::OpenAppPage(const char* identifier) {
  ZrCCPlatformBridge::Current()->StorePage_Open(ZrCCStorePage::App, identifier);
}

void ZrCCOpenAppStore::OpenPublisherPage(const char* name) {
  ZrCCPlatformBridge::Current()->StorePage_Open(ZrCCStorePage::Publisher, name);
}
