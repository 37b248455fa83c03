#pragma once
// The in-app store: the catalogue of products with their ownership and
// provision flags, the apply tasks that grant or withdraw a product's benefit,
// the purchase log, and the store's two save blocks (the system block and the
// game block). The platform's billing service is reached through a
// `BillingLink`; the program installs the idle link, which reports nothing
// owned and starts no purchase, so the store offers nothing for sale.
//
// One header a class; this one brings the whole store.

#include "game/services/store/ApplyTask.h"
#include "game/services/store/BillingData.h"
#include "game/services/store/BillingItem.h"
#include "game/services/store/BillingLink.h"
#include "game/services/store/BillingManager.h"
#include "game/services/store/MyBilling.h"
#include "game/services/store/PurchaseRecord.h"
#include "game/services/store/Receipt.h"
#include "game/services/store/ReceiptText.h"
#include "game/services/store/StoreErrors.h"
