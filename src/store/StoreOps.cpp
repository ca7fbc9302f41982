#include "store/StoreOps.h"

#include "store/Connection.h"
#include "store/Cursor.h"

namespace kelvory {

void RefreshCursors(Cursor& listCursor, Cursor& controllerCursor)
{
    listCursor.Close();
    controllerCursor.Close();
    listCursor.Open();
    controllerCursor.Open();
}

void ReconnectStore(Connection& connection, Cursor& listCursor, Cursor& controllerCursor)
{
    connection.setConnected(false);
    connection.setConnected(true);
    listCursor.Open();
    controllerCursor.Open();
}

} // namespace kelvory
