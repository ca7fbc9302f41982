#pragma once

namespace kelvory {

class InstanceLock;

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

/// The five windows of the program, filled in as they are created; a window created earlier reaches a later
/// one only once it exists.
struct Windows
{
    TForm4* Form4 = nullptr; ///< main window
    TForm1* Form1 = nullptr; ///< data host
    TForm2* Form2 = nullptr; ///< event wizard
    TForm3* Form3 = nullptr; ///< controller
    TForm5* Form5 = nullptr; ///< missed-events dialog
    /// The single-instance lock, held for the life of the process.
    InstanceLock* lock = nullptr;
};

} // namespace kelvory
