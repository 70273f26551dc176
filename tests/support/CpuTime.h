#ifndef CPUTIME_H
#define CPUTIME_H

// Processor time used by the whole test process so far, in milliseconds: a thread that spins
// shows up here while the test thread itself sleeps.
class CpuTime
{
public:
    static double processMs();
};

#endif // CPUTIME_H
