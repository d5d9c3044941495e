#pragma once
// The decimal separator as the program's own state, in place of the system's
// number settings: the system's separator (read once at start-up), and the
// current one that formatting follows. Never touches the C locale.

// Sets the separator the system uses; called once at start-up. Also makes it current.
void InitSystemDecimalSeparator(char sep);
// The separator read at start-up ('.' until InitSystemDecimalSeparator runs).
char SystemDecimalSeparator();
// The separator now in force.
char DecimalSeparator();
void SetDecimalSeparator(char sep);
// '.' for ',' and ',' for everything else: the separator a failed parse retries with.
char OtherDecimalSeparator(char sep);

// Puts the separator in force at construction back on destruction.
class DecimalSeparatorRestorer {
public:
    DecimalSeparatorRestorer() : saved_(DecimalSeparator()) {}
    ~DecimalSeparatorRestorer() { SetDecimalSeparator(saved_); }
    DecimalSeparatorRestorer(const DecimalSeparatorRestorer&) = delete;
    DecimalSeparatorRestorer& operator=(const DecimalSeparatorRestorer&) = delete;

private:
    char saved_;
};
