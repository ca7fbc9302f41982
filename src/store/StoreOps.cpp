#include "store/StoreOps.h"

#include "store/Connection.h"
#include "store/Cursor.h"

namespace kelvory {

void RefreshCursors(Cursor& listCursor, Cursor& controllerCursor)
{
    // A row being entered or edited is not this refresh's to settle: it comes back with the fresh rows.
    listCursor.holdPending();
    controllerCursor.holdPending();
    listCursor.Close();
    controllerCursor.Close();
    listCursor.Open();
    controllerCursor.Open();
}

void ReconnectStore(Connection& connection, Cursor& listCursor, Cursor& controllerCursor)
{
    listCursor.holdPending();
    controllerCursor.holdPending();
    connection.setConnected(false);
    connection.setConnected(true);
    listCursor.Open();
    controllerCursor.Open();
}

} // namespace kelvory
