#pragma once
// Start-up, the key loop and the quit sequence of the envelope program.
namespace envelope {

// The whole program: options, start-up, key loop, quit.
int kestro_main(int argc, char** argv);

// Reads the option letters of the command line into the project's flags.
void read_options(int argc, char** argv);

// Start-up in its fixed order, up to the first screen.
void start_up(int argc, char** argv);
// Reads and handles keys until the quit sequence ends the program.
void main_loop();

}  // namespace envelope
