#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A driver for speech-log.sh. Plays Red to the end of a game with keys only, listening to
# Orca's speech log as a blind player would: Tab to the board, the computer made fastest with
# "+", then each turn R, the arrows over every place, Space on each place told as holding Red
# stones and Space again on the first destination offered; boxes are closed with Return. Ends
# when the game's end is told, with a screenshot (W/end.png) and all it heard (W/heard.txt).
import os, re, subprocess, time
W = os.environ['W']; LOG = W + '/orca.log'
pos = 0
heard = []
state = {'turn': 'Red', 'rolled': False, 'over': False, 'place': '', 'places': 0}
PLACE = re.compile(r"^(\d+|Red's bar|Blue's bar), (empty|\d+ (Red|Blue))\.$")
def key(k, wait=0.08):
    subprocess.run(['xdotool', 'key', k]); time.sleep(wait)
def hear(wait=0.0):
    global pos
    time.sleep(wait)
    with open(LOG, 'rb') as f:
        f.seek(pos); data = f.read(); pos += len(data)
    said = [m.decode('utf-8', 'replace') for m in re.findall(rb"SPEECH OUTPUT: '(.*)' ?\{", data)]
    for line in said:
        heard.append(line)
        for sentence in re.split(r'(?<=\.) ', line):
            if sentence == "Computer's turn.": state.update(turn='Computer', rolled=False)
            if sentence == "Red's turn.": state.update(turn='Red', rolled=False)
            if sentence.startswith('Red rolls'): state['rolled'] = True
            if 'wins the game' in sentence: state['over'] = True
        if PLACE.match(line): state.update(place=line, places=state['places'] + 1)
    return said
def dialog_open():
    r = subprocess.run(['xdotool', 'getactivewindow', 'getwindowname'], capture_output=True, text=True)
    n = r.stdout.strip()
    return n != '' and not n.startswith('Backgammon (')
def until(pred, timeout):
    end = time.time() + timeout
    got = []
    while time.time() < end:
        got += hear(0.05)
        if pred(got): return got
    return got
def next_place(count=1):
    # Waits for the places the last arrows told, in order.
    target = state['places'] + count
    return lambda s: state['places'] >= target

wid = subprocess.run(['xdotool', 'search', '--name', 'Backgammon'], capture_output=True, text=True).stdout.split()[0]
subprocess.run(['xdotool', 'windowactivate', '--sync', wid]); time.sleep(1)
for _ in range(7): key('Tab', 0.2)
for _ in range(18): key('plus', 0.05)
hear(0.5)
walk = ['Right'] * 6 + ['Down'] + ['Left'] * 12 + ['Up'] + ['Right'] * 6
step = 0
deadline = time.time() + 1300
while not state['over'] and time.time() < deadline:
    if dialog_open():
        key('Return', 0.3); hear(0.2); continue
    if state['turn'] != 'Red':
        hear(0.2); continue
    if not state['rolled']:
        key('r'); until(lambda s: state['rolled'] or state['turn'] != 'Red', 2); continue
    told = next_place()
    key(walk[step % len(walk)]); step += 1
    until(told, 1.5)
    while state['place'].endswith(' Red.') and state['turn'] == 'Red' and state['rolled'] and not state['over']:
        key('space')
        until(lambda s: any('lifted' in x for x in s) or any('rolls' in x for x in s), 0.8)
        if not any('lifted' in x for x in heard[-3:]):
            break  # refused: its box is closed at the top of the loop
        key('space')
        until(lambda s: any(x.startswith('Red ') for x in s), 2)
        if state['turn'] != 'Red' or not state['rolled'] or state['over']:
            break
        told = next_place(2)
        key('Left'); key('Right')  # the same place again: more stones may go from it
        until(told, 1.5)
time.sleep(2)
subprocess.run(['import', '-window', 'root', W + '/end.png'])
hear(0.5)
if dialog_open(): key('Return', 0.5)
hear(1)
with open(W + '/heard.txt', 'w') as f:
    f.write('\n'.join(heard) + '\n')
print('over' if state['over'] else 'not over')
