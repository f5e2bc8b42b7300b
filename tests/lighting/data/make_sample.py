#!/usr/bin/env python3
"""Writes sample_orveca.VRL and sample_zan.VRL: the project file of the sample
project of the file tests, laid out from the published file format and
computed from the published tables (the *.tsv files of this folder) with an
arithmetic of its own, so that the program's writer is checked against an
independent reading of the format."""
import csv, math, os, struct

HERE = os.path.dirname(os.path.abspath(__file__))

def table(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        return list(csv.reader(f, delimiter='\t'))[1:]

def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]

TYPES = {int(r[0]): r for r in table('space_types.tsv')}
BLD = {int(r[0]): r for r in table('building_types.tsv')}
EXT = {int(r[0]): r for r in table('exterior_codes.tsv')}
STRAT = table('strategies.tsv')
FILE_TEXT = {'M': ' MANUAL   ', 'O': ' OCCUPANCY', 'T': ' TIMER    ', '3': ' 3 LEVEL  ',
             '4': ' 4 LEVEL  ', 'A': ' AUTOMATIC', 'D': ' DS ON/OFF'}
CREDIT = {'M': 1, 'O': 2, 'T': 2, '3': 2, '4': 3, 'A': 3}

def sample():
    spaces = [
        dict(label='   1', space=27, dim1=20, dim2=30, area=0.0, clght=9.0, idnum=2, tasks=2,
             code1='M', n1=2, code2='O', n2=1, watts={0: 500, 3: 200, 10: 100}),
        dict(label='A2  ', space=50, dim1=0, dim2=0, area=1000.0, clght=10.0, idnum=1, tasks=1,
             code1='A', n1=1, code2='0', n2=-1, watts=None),
        dict(label='X   ', space=0, dim1=0, dim2=0, area=0.0, clght=9.0, idnum=1, tasks=-1,
             code1='0', n1=-1, code2='0', n2=-1, watts=None),
        dict(label='    ', space=102, dim1=0, dim2=0, area=500.0, clght=12.5, idnum=1, tasks=-1,
             code1='D', n1=1, code2='0', n2=-1, watts={1: 100}),
    ]
    exteriors = [dict(acode=1, alength=100.0), dict(acode=13, alength=10000000.0)]
    building = dict(descrip='OFFICE BUILDING', date='DEC 22 2026', types=[3, 4, 0],
                    gross=[9000.0, 1000.0, 0.0], clp=15000.0, ext=2000.0)
    return spaces, exteriors, building

def evaluate(code_set, spaces, exteriors, b):
    col = 3 + code_set
    for s in spaces:
        if s['dim1'] and s['dim2']:
            s['area'] = float(s['dim1'] * s['dim2'])
        complete = s['space'] != 0 and s['clght'] != 0 and s['area'] != 0
        s['complete'] = complete
        blank = s['space'] == 0 and s['label'].strip() == '' and s['clght'] == 0 and s['area'] == 0
        s['blank'] = blank
        s.setdefault('af', 0.0); s.setdefault('upd', 0.0); s.setdefault('lpb', 0.0); s.setdefault('totlpb', 0.0)
        if complete:
            s['upd'] = float(TYPES[s['space']][col])
            t = s['space']
            if t in (3, 5, 6, 65) or 30 <= t <= 35 or t > 110:
                af = 1.0
            else:
                x = 10.21 * (s['clght'] - 2.5) / math.sqrt(s['area']) - 1.0
                af = 0.2 + 0.8 / math.exp(x * math.log(0.9))
                af = min(af, 1.8)
                if 27 <= t <= 29:
                    af = min(af, 1.55)
                af = max(af, 1.0)
            s['af'] = af
            s['lpb'] = s['area'] * (af * s['upd'])
            s['totlpb'] = s['idnum'] * s['lpb']
        ctl_blank = (s['label'].strip() == '' and s['space'] == 0 and s['area'] == 0 and s['tasks'] == -1
                     and s['code1'] == '0' and s['code2'] == '0' and s['n1'] == -1 and s['n2'] == -1)
        s['totreqd'], s['totinst'] = 1, 0
        if not ctl_blank:
            p = math.ceil(s['area'] / 450) + 1
            t = 0 if s['tasks'] == -1 else s['tasks']
            p = min(p, t + 1)
            q = math.ceil(s['lpb'] / 1500)
            s['totreqd'] = s['idnum'] * max(p, q)
            if s['tasks'] != -1 and s['area'] != 0 and s['totlpb'] != 0:
                c1, c2 = CREDIT.get(s['code1'], 0), CREDIT.get(s['code2'], 0)
                s['totinst'] = abs((s['n2'] * c2 + s['n1'] * c1) * s['idnum'])
    n = 21 if code_set == 2 else 6
    lpcc, sum_area = 0.0, 0.0
    for s in spaces:
        if s['complete']:
            sum_area += s['idnum'] * s['area']
        if s['watts'] is not None:
            total = f32(0.0)
            for k in range(n):
                total = f32(total + f32(f32(s['watts'].get(k, 0)) * f32(float(STRAT[k][2]))))
            s['credit'] = total
            lpcc += s['idnum'] * total
    gross = sum(b['gross'])
    assert sum_area <= gross
    for g in b['gross']:
        assert g == 0 or g >= 0.1 * gross
    sum_lpb = sum(s['idnum'] * s['lpb'] for s in spaces if s['complete'])
    lba = sum(s['idnum'] * s['area'] for s in spaces if s['complete'])
    sum_ext = 0.0
    for e in exteriors:
        e['watts'] = e['alength'] * float(EXT[e['acode']][2])
        sum_ext += e['watts']
    allow = (gross - lba) * 0.2 + sum_lpb
    bracket = sum(1 for limit in (2000, 10000, 25000, 50000, 250000) if gross > limit)
    bcol = 3 + bracket if code_set != 1 else 9 + bracket
    ilpl = sum(g * float(BLD[t][bcol]) for t, g in zip(b['types'], b['gross']) if t)
    ulpa = ilpl / gross
    alp = max(b['clp'] - lpcc, 0.0)
    a, p = math.floor(allow + 0.5), math.floor(ilpl + 0.5)
    shortfall = any(not s['blank'] and s['totreqd'] > s['totinst'] for s in spaces)
    if a < alp and p < b['clp']: interior = 0
    elif a >= alp and p >= b['clp'] and alp != 0: interior = 1
    elif a >= alp: interior = 2
    elif p >= b['clp'] and allow < ilpl: interior = 3
    ctl = 0 if shortfall else 1
    ext = 0 if b['ext'] > sum_ext else 1
    return dict(gross=gross, lpcc=lpcc, alp=alp, allow=allow, ilpl=ilpl, ulpa=ulpa, sum_ext=sum_ext,
                sum_area=sum_area, interior=interior, ctl=ctl, ext=ext, n=n, shortfall=shortfall)

def write(orveca, code_set):
    spaces, exteriors, b = sample()
    r = evaluate(code_set, spaces, exteriors, b)
    out = []
    L = out.append
    L('   LIGHTING PRESCRIPTIVE AND SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM')
    L('                                  VERSION 2.4.2')
    if orveca:
        L('                       ORVECA/TORVI STANDARD 47.3-1989')
        L(' ENERGY EFFICIENT DESIGN OF NEW BUILDINGS EXCEPT LOW-RISE RESIDENTIAL BUILDINGS')
    else:
        L('       VOLUNTARY PERFORMANCE STANDARDS FOR NEW COMMERCIAL AND MULTI-FAMILY    ')
        L('         HIGH RISE RESIDENTIAL BUILDINGS; MANDATORY FOR FEDERAL BUILDINGS')
    L('')
    L('%s %-30s ' % ('BUILDING', b['descrip']))
    version = ['VERSION:   ZAN 1989', 'VERSION:   ZAN 1993',
               'VERSION: ORVECA VORLAN V2.4.2 1997' if orveca else 'VERSION:  ORVECA   '][code_set]
    L('    DATE %-30s  %10s' % (b['date'], version))
    L('')
    L('BUILDING TYPE                             AREA')
    for t, g in zip(b['types'], b['gross']):
        lead = ' NA                               ' if t == 0 else '  %c %30s' % (chr(64 + t), ('%-30s' % BLD[t][2])[:29])
        L(lead + '  %11.0f sq ft' % g)
    L('                                    -----------')
    L(' ' * 35 + ' ' + '%11.0f' % r['gross'] + ' ' + 'Gross sq ft')
    L('')
    L('BUILDING DESIGN:       CLP     -     LPCC   =      ALP     W/Gross sq ft')
    L('  INTERIOR        %8.0f W   - %8.0f W = %8.0f W' % (b['clp'], r['lpcc'], r['alp']) + '  %9.3f' % (r['alp'] / r['gross']))
    L('  EXTERIOR      %9.0f  W' % b['ext'])
    L('-' * 74)
    L('')
    L(' PRESCRIPTIVE CRITERIA')
    L('   Unit Lighting Power Allowance           ' + '%8.3f' % r['ulpa'] + ' W/Gross sq ft')
    L('   Interior Lighting Power Allowance       ' + '%8.0f' % r['ilpl'] + ' W')
    L('')
    L(' SYSTEM PERFORMANCE CRITERIA')
    L('   Unit Power Density                      ' + '%8.3f' % (r['allow'] / r['gross']) + ' W/Gross sq ft')
    L('   Interior Lighting Power Allowance       ' + '%8.0f' % r['allow'] + ' W')
    L('')
    L(' EXTERIOR LIGHTING CRITERIA')
    L('   Exterior Lighting Power Allowance       ' + '%8.0f' % r['sum_ext'] + ' W')
    L('')
    L('*' * 75)
    interior = ['INTERIOR:  FAILS          ', 'INTERIOR:  PASSES SPC & PC', 'INTERIOR:  PASSES SPC     ',
                'INTERIOR:  PASSES PC      '][r['interior']]
    L(('CONTROLS:  PASSES' if r['ctl'] else 'CONTROLS:  FAILS ') + ' ' * 7 + interior + ' ' * 7 +
      ('EXTERIOR:  PASSES' if r['ext'] else 'EXTERIOR:  FAILS '))
    L('*' * 75)
    L('')
    L(''); L('')
    L('SPACE DATA')
    L('                                                   CLG      NO.                   TOTAL')
    L(' NO. TYPE DESCRIPTION            DIMENSIONS   AREA  HT    SPACES   AF      UPD     LPB')
    L('-' * 87)
    written = [s for s in spaces if s['space']]
    for s in written:
        dims = '%3d X %3d' % (s['dim1'], s['dim2']) if s['dim1'] and s['dim2'] else ' ' * 9
        L('%4s %4d %-20.20s %11.11s %7.0f %4.1f %6d  %6.2f  %6.2f  %7.0f' % (
            s['label'], s['space'], TYPES[s['space']][1], dims, s['area'], s['clght'], s['idnum'], s['af'],
            s['upd'], s['totlpb']))
    L('-' * 87)
    L('                     Total Designated Area' + ' %7.0f' % r['sum_area'])
    L(''); L('')
    L('CONTROL DATA                             ------ CONTROLS (per space) ----- TOTAL EQUIV.')
    L('                                          NO.                              CONTROL PTS.')
    L(' NO. TYPE DESCRIPTION            CREDIT  TASKS  TYPE     NO.   TYPE    NO. INST.  REQD.')
    L('-' * 87)
    for s in written:
        text = '%4s %4d %-20.20s ' % (s['label'], s['space'], TYPES[s['space']][1])
        text += ('%8.0f ' % s['credit']) if s['watts'] is not None else '       0 '
        text += ' ' * 6 if s['tasks'] == -1 else '%5d ' % s['tasks']
        for code, count in ((s['code1'], s['n1']), (s['code2'], s['n2'])):
            text += FILE_TEXT[code] + ' %3d' % count if code in FILE_TEXT else ' ' * 14
        for points in (s['totinst'], s['totreqd']):
            text += ' ' * 7 if points == 0 else ' %6d' % points
        L(text)
    L('-' * 87)
    L('At least one of the spaces has fewer controls than required.' if r['shortfall'] else '  ')
    L(''); L('')
    L('EXTERIOR LIGHTING DATA')
    L('AREA                AREA                         AREA OR          ALLOWANCE')
    L('CODE             DESCRIPTION                      LENGTH            WATTS')
    L('-' * 75)
    for e in exteriors:
        unit = 'ft   ' if e['acode'] in (1, 2, 6) else 'sq ft'
        L('%3d   %-36.36s  %11.2f %s  %11.2f' % (e['acode'], EXT[e['acode']][1], e['alength'], unit, e['watts']))
    L('-' * 74)
    L(''); L('')
    L('CONTROL WATTS PER SPACE ')
    L('')
    L(' NO. TYPE DESCRIPTION')
    L('     control type                   watts')
    L('-' * 52)
    for s in written:
        if s['watts'] is None or ('%8.0f' % s['credit']).strip() in ('0', '-0'):
            continue
        L('%4s %4d %-20.20s ' % (s['label'], s['space'], TYPES[s['space']][1]))
        for k in range(r['n']):
            if s['watts'].get(k, 0):
                L('     %25.25s  %8d' % ('%-25s' % STRAT[k][1], s['watts'][k]))
        L('')
    L('-' * 51)
    return '\n'.join(out) + '\n'

if __name__ == '__main__':
    for name, orveca, code_set in (('sample_orveca.VRL', True, 2), ('sample_zan.VRL', False, 0)):
        with open(os.path.join(HERE, name), 'w', encoding='ascii', newline='') as f:
            f.write(write(orveca, code_set))
